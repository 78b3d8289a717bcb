// ImageCodec: decoding picture files (PNG, JPEG) and encoding PNG.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) = 0;
    virtual bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) = 0;
};

// The codec of every backend: SDL_image, which needs no display.
std::unique_ptr<ImageCodec> makeSdlImageCodec();

}  // namespace platform
