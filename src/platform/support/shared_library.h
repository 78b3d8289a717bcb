// SharedLibrary: a system library opened at run time instead of linked, for
// the few that most runs never call and whose binding would otherwise be paid
// at every start-up (libcurl, GEOS). The handle stays open for the process.
//
//   platform::SharedLibrary lib("libcurl.so.4");
//   if (!lib) log(lib.error());
//   decltype(&::curl_easy_init) easyInit = nullptr;
//   bool all = lib.bind(easyInit, "curl_easy_init") && ...;
#pragma once
#include <string>

namespace platform {

class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    explicit operator bool() const { return handle_ != nullptr; }
    // Why it did not open ("cannot open <name>: <reason>").
    const std::string& error() const { return error_; }

    // Points f at the library's function `name`; false when it has none.
    template <class F>
    bool bind(F& f, const char* name) const {
        f = reinterpret_cast<F>(symbol(name));
        return f != nullptr;
    }

private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
