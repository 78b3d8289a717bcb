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
    // `warning` is set (else cleared) when the picture decoded although its
    // file is damaged in a way the person who chose it should hear of: a
    // JPEG whose data ends before its end-of-image marker decodes with the
    // rows past the cut left without data of their own. Bytes after a
    // picture's end are no damage.
    virtual bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error,
                        std::string& warning) = 0;
    bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
        std::string warning;
        return decode(bytes, out, error, warning);
    }
    // The picture's size from the file's header alone, without decoding the
    // pixels. false (with decode()'s error text) when the header is not a
    // PNG or JPEG header that decode() would accept.
    virtual bool readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::string& error) = 0;
    virtual bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) = 0;
};

// The codec of every backend: SDL_image, which needs no display.
std::unique_ptr<ImageCodec> makeSdlImageCodec();

}  // namespace platform
