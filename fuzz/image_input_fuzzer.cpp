// The importer's picture input: header sizes, decoding of a file and the
// reductions to working size. A picture is decoded or refused, never read
// past its bytes or allocated beyond the input limit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "coloring/level_import/image_input.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch("image_input");
    int width = 0, height = 0;
    if (level_import::readImageHeaderSize(std::span(data, size), width, height) && (width < 0 || height < 0))
        fuzz::fail("a header gave a negative size");
    const auto path = scratch.data() / "input.png";
    fuzz::writeFile(path, data, size);
    platform::Image image;
    std::string error;
    if (!level_import::loadImageFile(path, image, error)) {
        if (error.empty()) fuzz::fail("a refused picture gave no error text");
        return 0;
    }
    if (static_cast<std::int64_t>(image.width) * image.height > level_import::kMaxInputPixels)
        fuzz::fail("a picture above the pixel limit was decoded");
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        fuzz::fail("decoded pixels do not match the size");
    const auto small = level_import::downscaleToFit(image, 32);
    if (small.width > 32 || small.height > 32) fuzz::fail("downscale left a side above the limit");
    (void)level_import::resampleTo(small, 7, 5);
    return 0;
}
