/*
 * Wraps the dynamic loader so that null arguments give null or do nothing, and derives the
 * program's folder from the Linux link /proc/self/exe.
 */
#include "platform/library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace platform {

void* OpenSharedLibrary(const char* path) {
    return path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void* SharedLibrarySymbol(void* library, const char* name) {
    return library && name ? dlsym(library, name) : nullptr;
}

void CloseSharedLibrary(void* library) {
    if (library) dlclose(library);
}

std::string ProgramFolder() {
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    std::string exe(buf.data(), static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    // The slash is left off: "/opt/x/prog" gives "/opt/x".
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

} // namespace platform
