#!/usr/bin/env bash
# Fails when a tracked C or C++ source differs from .clang-format; prints the files.
# Fix with: git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bad=0
while IFS= read -r f; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f" >&2
        bad=1
    fi
done < <(git ls-files '*.cpp' '*.h' '*.c')
exit $bad
