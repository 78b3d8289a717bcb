#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

struct Opened {
    CurlLibrary library;
    std::string error;  // empty once opened
};

template <class F>
bool bind(void* handle, F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle, name));
    return f != nullptr;
}

Opened open() {
    Opened o;
    void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        o.error = std::string("cannot open libcurl: ") + (why ? why : "unknown reason");
        return o;
    }
    CurlLibrary& l = o.library;
    bool all = bind(h, l.easyInit, "curl_easy_init") && bind(h, l.easyCleanup, "curl_easy_cleanup") &&
               bind(h, l.easySetopt, "curl_easy_setopt") && bind(h, l.easyPerform, "curl_easy_perform") &&
               bind(h, l.easyGetinfo, "curl_easy_getinfo") && bind(h, l.easyStrerror, "curl_easy_strerror") &&
               bind(h, l.slistAppend, "curl_slist_append") && bind(h, l.slistFreeAll, "curl_slist_free_all") &&
               bind(h, l.url, "curl_url") && bind(h, l.urlCleanup, "curl_url_cleanup") &&
               bind(h, l.urlSet, "curl_url_set") && bind(h, l.urlGet, "curl_url_get") &&
               bind(h, l.free, "curl_free");
    decltype(&::curl_global_init) globalInit = nullptr;
    if (!all || !bind(h, globalInit, "curl_global_init")) {
        o.error = "libcurl lacks a function this app uses";
        return o;  // the handle stays open: harmless, and never retried
    }
    // Before any transfer starts on a pool thread; the static below runs it once.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) o.error = "libcurl failed to initialise";
    return o;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string& error) {
    static const Opened opened = open();
    if (!opened.error.empty()) {
        error = opened.error;
        return nullptr;
    }
    return &opened.library;
}

}  // namespace platform
