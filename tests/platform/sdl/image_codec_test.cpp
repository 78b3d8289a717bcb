// The picture codec: sizes read from headers alone, decoded pixels equal to
// SDL_image's for every kind of PNG and JPEG, whichever way the codec decodes
// them, and a warning for a JPEG cut short.
#include "platform/devices/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/jpeg_bytes.h"
#include "platform/pixel_images.h"

namespace {

// One row of the PNG table, turned into a file by makePng(). The last two fields count only for
// palette pictures.
struct PngKind {
    const char* name;
    int colour;         // PNG_COLOR_TYPE_*
    int interlace;      // PNG_INTERLACE_*
    int transparent;    // palette entries with alpha, counted from entry 0 (-1: no tRNS chunk)
    bool partialAlpha;  // those entries are half transparent rather than clear
};

// libpng's write callback: the io pointer is the vector handed to png_set_write_fn(), and each
// call adds the next piece of the file to its end.
void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Memory needs no flushing, but a null callback would make libpng fall back to its own flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

// A 37 x 23 picture of the kind: every pixel different where the kind allows.
std::vector<std::uint8_t> makePng(const PngKind& kind) {
    const int w = 37, h = 23;
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so one cleanup serves every call
    // below. The caller then gets an empty file and a test already marked as failed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "cannot write the fixture";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, w, h, 8, kind.colour, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Bytes per pixel at 8 bits a channel; grey and palette pictures both have one, a grey level
    // or an index.
    const int channels = kind.colour == PNG_COLOR_TYPE_RGB_ALPHA    ? 4
                         : kind.colour == PNG_COLOR_TYPE_RGB        ? 3
                         : kind.colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                    : 1;
    std::vector<png_color> palette(64);
    for (int i = 0; i < 64; ++i)
        palette[i] = {static_cast<png_byte>(i * 4), static_cast<png_byte>(255 - i * 3), static_cast<png_byte>(i * 7)};
    std::vector<png_byte> alphas;
    if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), 64);
        // Clear entries get alpha 0, translucent ones 40, 90, 140 and 190 for a count of 4. A tRNS
        // chunk may be shorter than the palette: the entries after it are opaque. With -1 the loop
        // adds nothing and the chunk is left out.
        for (int i = 0; i < kind.transparent; ++i) alphas.push_back(kind.partialAlpha ? png_byte(40 + i * 50) : 0);
        if (kind.transparent >= 0) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    std::vector<png_byte> pixels(static_cast<std::size_t>(w) * h * channels);
    // Palette pictures store an index, kept below the 64 entries by the remainder: x = 2, y = 1
    // gives 5. The others store a level that wraps at 256: the same pixel's second channel is 10 +
    // 9 + 61 = 80.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                pixels[(static_cast<std::size_t>(y) * w + x) * channels + c] = kind.colour == PNG_COLOR_TYPE_PALETTE
                                                                                   ? png_byte((x + y * 3) % 64)
                                                                                   : png_byte(x * 5 + y * 9 + c * 61);
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = &pixels[static_cast<std::size_t>(y) * w * channels];
    // Takes the whole picture at once, so libpng makes the passes of an interlaced file itself;
    // writing row by row would need a loop over them.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What SDL_image makes of the bytes, as RGBA rows.
bool sdlImagePixels(const std::vector<std::uint8_t>& bytes, platform::Image& out) {
    // The final 1 makes SDL_image close the stream, whether or not the load succeeds.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!s) return false;
    // ABGR8888 names the channels from the highest bits down, so on a little-endian machine the
    // bytes lie in memory as R, G, B, A, the order of Image::rgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // The formats are equal, so this only copies, but it goes from the surface's pitch, which may
    // include padding, to rows of exactly w * 4 bytes.
    const bool copied = SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch,
                                          SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), rgba->w * 4) == 0;
    SDL_FreeSurface(rgba);
    return copied;
}

}  // namespace

TEST(ImageCodec, EveryKindOfPngDecodesToSdlImagesPixelsAndItsSizeReadsFromTheHeader) {
    const PngKind kinds[] = {
        {"palette", PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, -1, false},
        {"palette, one clear entry", PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, 1, false},
        {"palette, clear entries", PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, 3, false},
        {"palette, translucent entries", PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, 4, true},
        {"rgb", PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, -1, false},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, -1, false},
        {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, -1, false},
        {"grey", PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, -1, false},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE, -1, false},
    };
    auto codec = platform::makeSdlImageCodec();
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto bytes = makePng(kind);
        platform::Image expected, decoded;
        // The reference comes from the same bytes, so the comparison needs no table of expected
        // colours, and a fixture SDL_image cannot read stops the test here.
        ASSERT_TRUE(sdlImagePixels(bytes, expected)) << IMG_GetError();
        std::string error;
        ASSERT_TRUE(codec->decode(bytes, decoded, error)) << error;
        EXPECT_EQ(decoded.width, expected.width);
        EXPECT_EQ(decoded.height, expected.height);
        EXPECT_EQ(decoded.rgba, expected.rgba);
        int w = 0, h = 0;
        ASSERT_TRUE(codec->readSize(bytes, w, h, error)) << error;
        EXPECT_EQ(w, 37);
        EXPECT_EQ(h, 23);
    }
}

TEST(ImageCodec, BrokenPicturesFailWithSdlImagesErrorAndHeadersThatAreNoPictureGiveNoSize) {
    auto codec = platform::makeSdlImageCodec();
    std::vector<std::uint8_t> broken = makePng({"palette", PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, -1, false});
    // The 30 bytes are the 12-byte IEND chunk, the 4-byte checksum before it and 14 bytes of
    // compressed data.
    broken.resize(broken.size() - 30);  // the end of the pixels is missing
    platform::Image image;
    std::string error;
    EXPECT_FALSE(codec->decode(broken, image, error));
    // IMG_GetError() holds the latest error only, so it is read before another SDL call can
    // replace it.
    EXPECT_EQ(error, std::string("cannot decode picture: ") + IMG_GetError());
    int w = 0, h = 0;
    EXPECT_TRUE(codec->readSize(broken, w, h, error)) << "the header is whole";

    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    std::string decodeError, sizeError;
    EXPECT_FALSE(codec->decode(text, image, decodeError));
    EXPECT_FALSE(codec->readSize(text, w, h, sizeError));
    // Both calls must turn the file down with the same words, so a caller may ask for the size
    // first and still show the same message.
    EXPECT_EQ(sizeError, decodeError);
    EXPECT_EQ(sizeError, "cannot decode picture: not a PNG or JPEG file");
}

// A 64 x 48 picture with colour changing everywhere, so that every block of
// the JPEG has data of its own.
platform::Image jpegFixture() {
    return testimages::make(64, 48, [](int x, int y, std::uint8_t* p) {
        // Red and green stay within a byte, at most 63 * 4 = 252 and 47 * 5 = 235. Blue wraps at
        // 251: the last pixel gives 2961 % 251 = 200.
        p[0] = static_cast<std::uint8_t>(x * 4);
        p[1] = static_cast<std::uint8_t>(y * 5);
        p[2] = static_cast<std::uint8_t>((x * y) % 251);
        p[3] = 255;
    });
}

// Where the first scan's data starts (after the scan header's marker).
std::size_t firstScan(const std::vector<std::uint8_t>& jpeg) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xda) return i;
    ADD_FAILURE() << "no scan in the fixture";
    return jpeg.size();
}

TEST(ImageCodec, JpegsDecodeToSdlImagesPixelsAndOnlyOneCutShortWarns) {
    const testimages::JpegKind kinds[] = {{}, {.grey = true}, {.progressive = true}};
    auto codec = platform::makeSdlImageCodec();
    for (const testimages::JpegKind& kind : kinds) {
        const std::vector<std::uint8_t> whole = testimages::jpegOf(jpegFixture(), kind);
        const std::size_t scan = firstScan(whole);
        std::vector<std::uint8_t> appended = whole;
        // The extra bytes begin with a start-of-image marker, as an embedded thumbnail would, and
        // must change neither the pixels nor the warning.
        for (const char c : std::string("\xff\xd8 a thumbnail or an editor's notes after the picture"))
            appended.push_back(c);
        // The cuts are placed from scan. The scan header takes 14 bytes in colour and 10 in grey,
        // marker included, so scan + 20 keeps just a few bytes of data. Dropping the last 2 bytes
        // removes only the end marker: the pixel data is whole, yet a warning is due.
        struct Case {
            const char* name;
            std::vector<std::uint8_t> bytes;
            bool warns;
        } const cases[] = {
            {"whole", whole, false},
            {"bytes after the end-of-image marker", appended, false},
            {"cut in the middle of the pixels", {whole.begin(), whole.begin() + (scan + whole.size()) / 2}, true},
            {"cut just after the scan header", {whole.begin(), whole.begin() + scan + 20}, true},
            {"only the end-of-image marker missing", {whole.begin(), whole.end() - 2}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.grey ? "grey" : "colour") + (kind.progressive ? " progressive" : "") + ", " +
                         c.name);
            platform::Image expected, decoded;
            // Decoded from the same cut bytes, so what fills the missing part has to match
            // SDL_image's as well.
            ASSERT_TRUE(sdlImagePixels(c.bytes, expected)) << IMG_GetError();
            // Starts with stale text, so a decode that leaves warning untouched fails the cases
            // that expect it empty.
            std::string error, warning = "left from before";
            ASSERT_TRUE(codec->decode(c.bytes, decoded, error, warning)) << error;
            EXPECT_EQ(decoded.width, 64);
            EXPECT_EQ(decoded.height, 48);
            EXPECT_EQ(decoded.rgba, expected.rgba) << "the picture SDL_image makes of the same bytes";
            if (c.warns)
                EXPECT_EQ(warning,
                          "the JPEG file is cut short (Premature end of JPEG file): the part of the picture after "
                          "the cut is missing");
            else EXPECT_EQ(warning, "");
        }
        // Cut before its pixels there is no picture: it fails as it did before, through SDL_image.
        const std::vector<std::uint8_t> header(whole.begin(), whole.begin() + scan);
        platform::Image image;
        std::string error, warning;
        EXPECT_FALSE(codec->decode(header, image, error, warning));
        // rfind() from position 0 can match only at the start, so this checks the prefix and
        // leaves the rest of the message open.
        EXPECT_EQ(error.rfind("cannot decode picture: ", 0), 0u) << error;
        EXPECT_EQ(warning, "");
    }
}
