// ImageCodec: decoding picture files (PNG, JPEG), reading their size from the
// header alone, and encoding PNG. Safe to use from any thread.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/pixel_image.h"

namespace platform {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) = 0;
    // The picture's size from the file's header alone, without decoding the
    // pixels. false (with decode()'s error text) when the header is not a
    // PNG or JPEG header that decode() would accept.
    virtual bool readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::string& error) = 0;
    virtual bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) = 0;
};

// The codec of every backend: SDL_image, which needs no display.
std::unique_ptr<ImageCodec> makeSdlImageCodec();

}  // namespace platform
