// Shared libraries loaded at run time, and where the running program lies.
#pragma once
#include <string>

namespace platform {

// Opens the shared library at path (resolving its symbols now); null when it cannot be loaded.
void* OpenSharedLibrary(const char* path);
// The address of the exported function called name; null when the library has none.
void* SharedLibrarySymbol(void* library, const char* name);
void CloseSharedLibrary(void* library);

// The folder of the running program's executable; empty when it cannot be told.
std::string ProgramFolder();

} // namespace platform
