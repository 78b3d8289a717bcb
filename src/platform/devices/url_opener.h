// UrlOpener: hands a link (store page, developer page, mail address, web
// page) to the system, which opens it in whatever application handles it.
//
//   services.urlOpener->open("market://details?id=com.example.app");
//
// Nothing is reported back about what the user does with the link.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A store link's start and the web page that shows the same thing, for a
// device without a store application (the desktop).
struct StoreWebPage {
    std::string linkPrefix;  // "market://" + a path and "?"
    std::string webPage;     // an https address the rest of the link is appended to
};
using StoreWebPages = std::vector<StoreWebPage>;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the link was refused or could not be handed over.
    virtual bool open(std::string_view url) = 0;
};

}  // namespace platform
