// TestUrlOpener: records every link it is asked to open; answers as set.
#pragma once
#include <string>
#include <vector>

#include "platform/devices/url_opener.h"

namespace platform {

class TestUrlOpener : public UrlOpener {
public:
    bool open(std::string_view url) override {
        opened_.emplace_back(url);
        return result_;
    }

    const std::vector<std::string>& opened() const { return opened_; }
    void setResult(bool result) { result_ = result; }

private:
    std::vector<std::string> opened_;
    bool result_ = true;
};

}  // namespace platform
