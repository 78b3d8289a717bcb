/*
 * Opens a library in the constructor and looks up its functions by name, keeping the reason as
 * text when opening fails.
 */
#include "platform/support/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* why = dlerror();
    error_ = std::string("cannot open ") + soname + ": " + (why ? why : "unknown reason");
}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace platform
