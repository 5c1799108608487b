// Tiebind INSTALL | REMOVE: puts the main program into the launcher's list of
// programs or takes it out. Shows nothing and always ends with exit code 0.
#include <cstring>

#include "launcher_entry.h"
#include "launcher_os.h"

int main(int argc, char** argv) {
    if (argc != 2) return 0;
    TLauncherEntry entry(OwnFolder(), LauncherRoot());
    if (std::strcmp(argv[1], "INSTALL") == 0)
        entry.Install();
    else if (std::strcmp(argv[1], "REMOVE") == 0)
        entry.Remove();
    return 0;
}
