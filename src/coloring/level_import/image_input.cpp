/*
 * Reads a picture file into an opaque picture and resizes pictures for the later steps.
 * loadImageFile runs its cheap checks first: file type, file size, the size in the header, then
 * decoding, the decoded size and the blend over white. The caller's picture is written only after
 * all of that has succeeded. Both resizing functions draw into a picture from opaqueImage and set
 * just the three colour channels, so alpha stays at 255.
 */
#include "coloring/level_import/image_input.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/devices/image_codec.h"
#include "platform/support/image_probe.h"

namespace level_import {
namespace {

// The sides arrive as 64-bit values, so multiplying two int sides cannot overflow before the
// comparison. The limit itself is allowed: 8000x8000 passes, 8001x8000 does not. Negative sides go
// first, since two of them would give a positive product.
bool checkSize(std::int64_t w, std::int64_t h, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "the picture has no pixels (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return false;
    }
    if (w * h > kMaxInputPixels) {
        error = "the picture is too large (" + std::to_string(w) + "x" + std::to_string(h) + "; at most " +
                std::to_string(kMaxInputPixels / 1'000'000) + " megapixels)";
        return false;
    }
    return true;
}

}  // namespace

platform::Image opaqueImage(int width, int height) {
    platform::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool readImageHeaderSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    return platform::probeImageSize(bytes, platform::HeaderCheck::SizeOnly, width, height);
}

bool loadImageFile(const std::filesystem::path& path, platform::Image& out, std::string& error,
                   ImageFileProblem* problem, std::string* warning) {
    if (warning) warning->clear();
    auto fail = [&](ImageFileProblem why) {
        if (problem) *problem = why;
        return false;
    };
    if (problem) *problem = ImageFileProblem::None;
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type != std::filesystem::file_type::regular) {
        const bool missing = type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none;
        error = "cannot read " + path.string() +
                (type == std::filesystem::file_type::directory ? ": it is a folder, not a picture"
                 : missing                                     ? ": no such file"
                                                               : ": not a regular file");
        return fail(missing ? ImageFileProblem::Unreadable : ImageFileProblem::NotAPicture);
    }
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return fail(ImageFileProblem::Unreadable);
    }
    if (size > kMaxInputFileBytes) {
        error = "cannot read " + path.string() + ": the file is larger than " +
                std::to_string(kMaxInputFileBytes >> 20) + " MB";
        return fail(ImageFileProblem::TooLarge);
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without its end-of-file flag, which
    // is caught here. An empty file gets past this and is refused by the header check.
    if (!in.good() && !in.eof()) {
        error = "cannot read " + path.string();
        return fail(ImageFileProblem::Unreadable);
    }
    // Only PNG and JPEG, whose size is known before decoding: the decoder
    // would take other formats (BMP, TGA, SVG, ...) and allocate whatever
    // size their header claims.
    int hw = 0, hh = 0;
    if (!readImageHeaderSize(bytes, hw, hh)) {
        error = path.string() + " is not a picture that can be read (only PNG and JPEG are)";
        return fail(ImageFileProblem::NotAPicture);
    }
    if (!checkSize(hw, hh, error)) {
        error = path.string() + ": " + error;
        // checkSize returns false for two different reasons, so the sides are looked at again:
        // 9000x9000 is TooLarge, 0x50 is NotAPicture.
        return fail(hw > 0 && hh > 0 ? ImageFileProblem::TooLarge : ImageFileProblem::NotAPicture);
    }
    platform::Image decoded;
    std::string codecError, codecWarning;
    if (!platform::makeSdlImageCodec()->decode(bytes, decoded, codecError, codecWarning)) {
        error = path.string() + " is not a picture that can be read (" + codecError + ")";
        return fail(ImageFileProblem::NotAPicture);
    }
    // The earlier check covered what the header claims; this one holds the decoder's own result to
    // the same limits.
    if (!checkSize(decoded.width, decoded.height, error)) {
        error = path.string() + ": " + error;
        return fail(decoded.width > 0 && decoded.height > 0 ? ImageFileProblem::TooLarge
                                                            : ImageFileProblem::NotAPicture);
    }
    const std::size_t n = static_cast<std::size_t>(decoded.width) * decoded.height;
    // Blends each channel over white, adding 127 so the division rounds to nearest. Black at alpha
    // 128 gives (0 + 255 * 127 + 127) / 255 = 127; a fully transparent pixel gives 255 whatever
    // its hidden colour; an opaque one keeps its value.
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t* p = &decoded.rgba[i * 4];
        int a = p[3];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 255 * (255 - a) + 127) / 255);
        p[3] = 255;
    }
    if (warning && !codecWarning.empty()) *warning = path.string() + ": " + codecWarning;
    out = std::move(decoded);
    return true;
}

// Scales both sides by maxSide / longest: 3000x2000 with maxSide 1024 becomes 1024x683. A maxSide
// of zero or less means no limit. The lower bound of 1 is for thin strips: 5000x1 would otherwise
// round to a height of 0.
void fittedSize(int width, int height, int maxSide, int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    int longest = std::max(width, height);
    if (longest <= maxSide || maxSide <= 0) return;
    double scale = static_cast<double>(maxSide) / longest;
    outWidth = std::min(maxSide, std::max(1, static_cast<int>(std::lround(width * scale))));
    outHeight = std::min(maxSide, std::max(1, static_cast<int>(std::lround(height * scale))));
}

platform::Image downscaleToFit(const platform::Image& image, int maxSide) {
    int w = 0, h = 0;
    fittedSize(image.width, image.height, maxSide, w, h);
    if (w == image.width && h == image.height) return image;
    platform::Image out = opaqueImage(w, h);
    // Each output pixel averages the source area it covers, with partial
    // source pixels weighted by their overlap.
    const double sx = static_cast<double>(image.width) / w, sy = static_cast<double>(image.height) / h;
    // Output row y covers source rows y0 to y1, and columns work the same way. Going from 3
    // columns to 2, output 0 takes source 0 with weight 1 and source 1 with 0.5; output 1 takes
    // source 1 with 0.5 and source 2 with 1. The min with the picture's size keeps a slightly high
    // y1 or x1 from reading past the edge.
    for (int y = 0; y < h; ++y) {
        double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < w; ++x) {
            double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int iy = static_cast<int>(y0); iy < std::min(image.height, static_cast<int>(std::ceil(y1))); ++iy) {
                double wy = std::min(y1, iy + 1.0) - std::max(y0, static_cast<double>(iy));
                for (int ix = static_cast<int>(x0); ix < std::min(image.width, static_cast<int>(std::ceil(x1))); ++ix) {
                    double wgt = wy * (std::min(x1, ix + 1.0) - std::max(x0, static_cast<double>(ix)));
                    const std::uint8_t* p = image.pixel(ix, iy);
                    for (int c = 0; c < 3; ++c) sum[c] += wgt * p[c];
                    weight += wgt;
                }
            }
            std::uint8_t* o = pixelAt(out, x, y);
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c] / weight), 0L, 255L));
        }
    }
    return out;
}

// Samples at output pixel centres: 4 columns to 2 reads source columns 1 and 3, 2 to 4 reads 0, 0,
// 1, 1. The axes scale independently, so proportions may change. The source needs at least one
// pixel, or the min would give index -1.
platform::Image resampleTo(const platform::Image& image, int width, int height) {
    if (image.width == width && image.height == height) return image;
    platform::Image out = opaqueImage(width, height);
    for (int y = 0; y < height; ++y) {
        int sy = std::min(image.height - 1, static_cast<int>((y + 0.5) * image.height / height));
        for (int x = 0; x < width; ++x) {
            int sx = std::min(image.width - 1, static_cast<int>((x + 0.5) * image.width / width));
            std::copy_n(image.pixel(sx, sy), 3, pixelAt(out, x, y));
        }
    }
    return out;
}

}  // namespace level_import
