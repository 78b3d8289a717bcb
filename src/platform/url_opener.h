// UrlOpener: hands a link (store page, developer page, mail address, web
// page) to the system, which opens it in whatever application handles it.
//
//   services.urlOpener->open("market://details?id=com.example.app");
//
// Nothing is reported back about what the user does with the link.
#pragma once
#include <string_view>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the link was refused or could not be handed over.
    virtual bool open(std::string_view url) = 0;
};

}  // namespace platform
