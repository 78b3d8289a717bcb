/*
 * Checks and performs blocking GET requests through libcurl functions that are looked up at run
 * time. refuseRequest has to accept a request before curlFetch gets it, because curlFetch does not
 * repeat the host and header checks. During a transfer the libcurl callbacks share one Transfer on
 * curlFetch's stack: onBody collects the body up to the limit and onProgress watches the cancel
 * flag. Failures end up as text in the Response.
 */
#include "platform/desktop/curl_fetch.h"

#include "platform/desktop/curl_library.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> parseUrl(const CurlLibrary& lib, std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(lib.url(), lib.urlCleanup);
    // With flags 0 libcurl guesses no scheme, so "host/path" is rejected here instead of being
    // read as http.
    if (!parsed || lib.urlSet(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    UrlParts parts;
    for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
        char* text = nullptr;
        if (lib.urlGet(parsed.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
        *out = text;
        // libcurl allocated the text, so it has to be released with libcurl's own free once
        // copied.
        lib.free(text);
    }
    return parts;
}

// The IPv6 form has brackets because that is how libcurl's URL parser returns such a host.
bool isLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

bool validHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    auto tokenChar = [](unsigned char c) { return c > 0x20 && c < 0x7f && c != ':'; };
    // A line break in a value would begin another header line. The explicit length 3 keeps the NUL
    // in the searched set; without it the literal would end before it.
    return !name.empty() && std::all_of(name.begin(), name.end(), tokenChar) &&
           value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 is accepted and one of 16 aborts.
    if (t->body.size() + bytes > t->limit) {
        t->tooLarge = true;
        return 0;  // anything short of `bytes` aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

// A nonzero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which curlFetch reports as
// "cancelled".
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

}  // namespace

std::optional<std::string> refuseRequest(std::string_view url, const HttpsClient::Headers& headers,
                                         const CurlHttpsClientOptions& options) {
    std::string error;
    const CurlLibrary* lib = CurlLibrary::get(error);
    if (!lib) return error;
    auto parts = parseUrl(*lib, url);
    if (!parts) return "not a valid URL: " + std::string(url);
    // Plain http needs all three: the option, the scheme and a loopback host.
    bool loopbackHttp = options.allowLoopbackHttp && parts->scheme == "http" && isLoopbackHost(parts->host);
    if (parts->scheme != "https" && !loopbackHttp) return "only https URLs are fetched: " + std::string(url);
    if (!std::all_of(headers.begin(), headers.end(), validHeader)) return "invalid request header";
    return std::nullopt;
}

HttpsClient::Response curlFetch(const std::string& url, const HttpsClient::Headers& headers,
                                const CurlHttpsClientOptions& options, const std::atomic<bool>& cancel) {
    HttpsClient::Response response;
    const CurlLibrary* lib = CurlLibrary::get(response.error);
    if (!lib) return response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib->easyInit(), lib->easyCleanup);
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(nullptr, lib->slistFreeAll);
    for (const auto& [name, value] : headers) {
        std::string line = value.empty() ? name + ";" : name + ": " + value;  // "Name;" sends an empty value
        // Appending to a null list creates it, and later calls return the same head. The list must
        // live until the transfer ends, since libcurl does not copy it.
        headerList.reset(lib->slistAppend(headerList.release(), line.c_str()));
    }

    Transfer transfer{.body = {}, .limit = options.maxResponseBytes, .tooLarge = false, .cancel = &cancel};
    char errorText[CURL_ERROR_SIZE] = {};
    bool http = url.starts_with("http:");
    CURL* c = curl.get();
    lib->easySetopt(c, CURLOPT_URL, url.c_str());
    // The scheme was checked by refuseRequest; the lists keep redirects to https.
    lib->easySetopt(c, CURLOPT_PROTOCOLS_STR, http ? "http" : "https");
    lib->easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    lib->easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(c, CURLOPT_MAXREDIRS, 5L);
    lib->easySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundle.empty()) lib->easySetopt(c, CURLOPT_CAINFO, options.caBundle.c_str());
    // The setter is variadic and converts nothing, so numbers must be passed as exactly the type
    // libcurl reads: long here, curl_off_t for the size limit.
    lib->easySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    lib->easySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
    lib->easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    // Stops a response whose announced length is already too large; onBody catches those that
    // announce none.
    lib->easySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
    lib->easySetopt(c, CURLOPT_ACCEPT_ENCODING, "");
    lib->easySetopt(c, CURLOPT_USERAGENT, "SingColor");
    lib->easySetopt(c, CURLOPT_HTTPHEADER, headerList.get());
    lib->easySetopt(c, CURLOPT_WRITEFUNCTION, onBody);
    lib->easySetopt(c, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only when NOPROGRESS is 0, so cancelling depends on this
    // line.
    lib->easySetopt(c, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib->easySetopt(c, CURLOPT_XFERINFODATA, &transfer);
    lib->easySetopt(c, CURLOPT_ERRORBUFFER, errorText);

    CURLcode rc = lib->easyPerform(c);
    long status = 0;
    // Stays 0 when no response arrived, for example after a failed connection.
    lib->easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // tooLarge is tested first because an abort by onBody comes back as a plain write error.
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = "response larger than " + std::to_string(options.maxResponseBytes) + " bytes";
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled";
    } else if (rc != CURLE_OK) {
        // The buffer holds the more detailed message but can be empty, in which case the general
        // text for the code is used.
        response.error = errorText[0] ? errorText : lib->easyStrerror(rc);
    } else if (status >= 400) {
        response.error = "HTTP " + std::to_string(status);
    }
    // An HTTP error is still a completed transfer, so a 404 carries both the error "HTTP 404" and
    // the server's body. A transfer cut short delivers no partial body.
    if (rc == CURLE_OK) response.body = std::move(transfer.body);
    return response;
}

}  // namespace platform
