// CurlLibrary: libcurl, opened on the first request rather than linked. The
// library and the TLS, LDAP and Kerberos stacks it brings take the dynamic
// linker longer to bind than the rest of the app together, and most runs
// never fetch anything, so they should not pay for them at start-up.
//
//   std::string error;
//   const CurlLibrary* curl = CurlLibrary::get(error);   // nullptr: not installed
//   CURL* c = curl->easyInit();
#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_free) free = nullptr;

    // Opened (and globally initialised) once, on first use, from any thread;
    // nullptr with the reason when libcurl cannot be opened.
    static const CurlLibrary* get(std::string& error);
};

}  // namespace platform
