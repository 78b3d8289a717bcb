/*
 * Loads libcurl at run time, looks up the functions declared in CurlLibrary by name, and hands out
 * one shared table of them or the reason there is none.
 */
#include "platform/desktop/curl_library.h"

#include "platform/support/shared_library.h"

namespace platform {
namespace {

struct Opened {
    CurlLibrary library;
    std::string error;  // empty once opened
};

Opened open() {
    Opened o;
    // Static, so the library object is kept until the program ends; the function pointers bound
    // below point into it.
    static const SharedLibrary lib("libcurl.so.4");
    if (!lib) {
        o.error = lib.error();
        return o;
    }
    CurlLibrary& l = o.library;
    // The chain stops at the first name that is not found, leaving the later pointers null; the
    // error set below keeps such a partly filled table from being handed out.
    bool all = lib.bind(l.easyInit, "curl_easy_init") && lib.bind(l.easyCleanup, "curl_easy_cleanup") &&
               lib.bind(l.easySetopt, "curl_easy_setopt") && lib.bind(l.easyPerform, "curl_easy_perform") &&
               lib.bind(l.easyGetinfo, "curl_easy_getinfo") && lib.bind(l.easyStrerror, "curl_easy_strerror") &&
               lib.bind(l.slistAppend, "curl_slist_append") && lib.bind(l.slistFreeAll, "curl_slist_free_all") &&
               lib.bind(l.url, "curl_url") && lib.bind(l.urlCleanup, "curl_url_cleanup") &&
               lib.bind(l.urlSet, "curl_url_set") && lib.bind(l.urlGet, "curl_url_get") &&
               lib.bind(l.free, "curl_free");
    decltype(&::curl_global_init) globalInit = nullptr;
    if (!all || !lib.bind(globalInit, "curl_global_init")) {
        o.error = "libcurl lacks a function this app uses";
        return o;  // never retried
    }
    // Before any transfer starts on a pool thread; the static below runs it once.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) o.error = "libcurl failed to initialise";
    return o;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string& error) {
    // Callers that arrive during the first open() wait for it, and a failure is remembered just as
    // a success is.
    static const Opened opened = open();
    if (!opened.error.empty()) {
        error = opened.error;
        return nullptr;
    }
    return &opened.library;
}

}  // namespace platform
