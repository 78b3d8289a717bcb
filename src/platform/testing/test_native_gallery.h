// TestNativeGallery: records every save; answers as set.
#pragma once
#include <string>
#include <vector>

#include "platform/devices/native_gallery.h"

namespace platform {

class TestNativeGallery : public NativeGallery {
public:
    struct Save {
        std::string imagePath;
        std::string imageName;
        std::string imageDescription;
    };

    // The save is recorded even when the answer is set to false, so a test can check failed
    // attempts too.
    bool saveImageToGallery(std::string_view imagePath, std::string_view imageName,
                            std::string_view imageDescription) override {
        // Copied into strings because the views may point at text that is gone when the test reads
        // saves().
        saves_.push_back({std::string(imagePath), std::string(imageName), std::string(imageDescription)});
        return result_;
    }

    const std::vector<Save>& saves() const { return saves_; }
    // Holds for all later saves until set again.
    void setResult(bool result) { result_ = result; }

private:
    std::vector<Save> saves_;
    bool result_ = true;
};

}  // namespace platform
