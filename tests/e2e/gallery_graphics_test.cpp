// The graphics section of the widget gallery, drawn by the headless app and
// checked pixel by pixel: image colours, tint, letterboxing, 9-slicing, fill,
// the repeating raw-image pattern, the generated meshes' vertex colours, text
// ink and group opacity. Positions come from the dump's screen rectangles, so
// the checks follow the layout at any screen size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/app_runner.h"

namespace {

const char* kGraphics = "Gallery/Graphics/";

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Rgb hex(unsigned v) { return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)}; }

bool near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// What a colour looks like drawn at `alpha` over another.
Rgb over(Rgb top, Rgb under, float alpha) {
    auto mix = [&](int t, int u) { return int(std::lround(t * alpha + u * (1 - alpha))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
};

class Frame {
public:
    Frame(nlohmann::json dump, platform::Image shot) : dump_(std::move(dump)), shot_(std::move(shot)) {}
    bool ok() const { return dump_.is_object() && !shot_.empty(); }
    const nlohmann::json& object(const std::string& path) const {
        static const nlohmann::json none;
        for (auto& o : dump_["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no object " << path << " in the dump";
        return none;
    }
    ScreenRect rect(const std::string& name) const {
        const auto& r = object(kGraphics + name)["screenRect"];
        if (!r.is_array()) return {};
        return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    Rgb at(float x, float y) const {
        int px = std::clamp(int(x), 0, shot_.width - 1), py = std::clamp(int(y), 0, shot_.height - 1);
        const std::uint8_t* p = shot_.pixel(px, py);
        return {p[0], p[1], p[2]};
    }
    // Pixels of a rectangle darker than a threshold (text ink on a light ground).
    int darkPixels(const ScreenRect& r, int threshold = 110) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                Rgb c = at(float(x), float(y));
                n += (c.r + c.g + c.b) / 3 < threshold;
            }
        return n;
    }

private:
    nlohmann::json dump_;
    platform::Image shot_;
};

const Rgb kBackground = hex(0xf3effa);

Frame runGallery(e2e::AppRunner& runner, const std::string& size) {
    auto run = runner.run("frames 3\nscreenshot gallery\ndump gallery\nquit\n", {"--scene", "Gallery", "--size", size});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.logHas("\nE ")) << "errors while drawing the gallery:\n" << run.log;
    return Frame(run.dump("gallery"), run.screenshot("gallery"));
}

}  // namespace

TEST(GalleryGraphicsE2E, ImagesShowTheirColoursTintAspectSlicesAndFill) {
    e2e::AppRunner runner("gallery_graphics_images");
    Frame f = runGallery(runner, "1080x1920");
    ASSERT_TRUE(f.ok());

    ScreenRect plain = f.rect("Plain");
    EXPECT_NEAR(plain.w, 160, 0.5);
    EXPECT_TRUE(near(f.at(plain.cx(), plain.cy()), hex(0xff6b6b))) << f.at(plain.cx(), plain.cy());

    // A white disc tinted blue; outside the disc the texture is clear.
    ScreenRect tinted = f.rect("Tinted");
    EXPECT_TRUE(near(f.at(tinted.cx(), tinted.cy()), hex(0x4d9cff))) << f.at(tinted.cx(), tinted.cy());
    EXPECT_TRUE(near(f.at(tinted.x + 3, tinted.y + 3), kBackground)) << f.at(tinted.x + 3, tinted.y + 3);

    // A 2:1 gradient kept at its aspect in a square frame: dark bands above and below.
    ScreenRect frame = f.rect("AspectFrame");
    EXPECT_TRUE(near(f.at(frame.cx(), frame.y + 10), hex(0x2b2540))) << f.at(frame.cx(), frame.y + 10);
    EXPECT_TRUE(near(f.at(frame.cx(), frame.y + frame.h - 10), hex(0x2b2540)));
    Rgb top = f.at(frame.cx(), frame.y + frame.h / 4 + 4), bottom = f.at(frame.cx(), frame.y + frame.h * 3 / 4 - 4);
    EXPECT_TRUE(near(top, hex(0xffcf3d), 24)) << top;
    EXPECT_TRUE(near(bottom, hex(0xff6fae), 24)) << bottom;

    // The 9-sliced button keeps its rounded corners however it is stretched.
    ScreenRect button = f.rect("Sliced");
    EXPECT_TRUE(near(f.at(button.x + 2, button.y + 2), kBackground)) << "corner";
    EXPECT_TRUE(near(f.at(button.x + button.w - 3, button.y + button.h - 3), kBackground)) << "corner";
    EXPECT_FALSE(near(f.at(button.x + 40, button.cy()), kBackground, 30)) << "left end is filled";
    EXPECT_FALSE(near(f.at(button.x + button.w - 40, button.cy()), kBackground, 30)) << "right end is filled";

    // At scale 1 a texture drawn at its size shows every texel once: a
    // one-pixel checker stays a perfect checker (no doubled or lost rows or columns).
    ScreenRect texels = f.rect("TexelFrame/Texels");
    ASSERT_NEAR(texels.w, 64, 0.01);
    int wrongTexels = 0;
    const Rgb dark = hex(0x2b2540), light = hex(0xffffff);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            wrongTexels += !near(f.at(texels.x + x, texels.y + y), (x + y) % 2 ? light : dark, 2);
    EXPECT_EQ(wrongTexels, 0);

    // Fill amount 0.65: the bar's fill colour stops at 65 % of its width, and
    // its stretched middle is one colour from end to end.
    ScreenRect fill = f.rect("Progress/Fill");
    int unevenFill = 0;
    for (int y = int(fill.y) + 2; y < int(fill.y) + 9; ++y)
        for (int x = int(fill.x + 30); x < int(fill.x + fill.w * 0.64f); ++x)
            unevenFill += !near(f.at(float(x), float(y)), hex(0x9b6bff));
    EXPECT_EQ(unevenFill, 0);
    Rgb filled = f.at(fill.x + fill.w * 0.3f, fill.y + 5), empty = f.at(fill.x + fill.w * 0.9f, fill.y + 5);
    EXPECT_TRUE(near(filled, hex(0x9b6bff))) << filled;
    EXPECT_TRUE(near(empty, hex(0xe3ddf3))) << empty;
    EXPECT_TRUE(near(f.at(fill.x + fill.w * 0.64f, fill.y + 5), hex(0x9b6bff)));
    EXPECT_TRUE(near(f.at(fill.x + fill.w * 0.66f, fill.y + 5), hex(0xe3ddf3)));
}

TEST(GalleryGraphicsE2E, PatternRepeatsAndMeshesShowTheirVertexColours) {
    e2e::AppRunner runner("gallery_graphics_meshes");
    Frame f = runGallery(runner, "1080x1920");
    ASSERT_TRUE(f.ok());

    // uvRect 4 x 2 over 480 x 240: eight 120-pixel tiles of a 2 x 2 checker.
    ScreenRect pattern = f.rect("Pattern");
    ASSERT_NEAR(pattern.w, 480, 0.5);
    const Rgb a = hex(0xffe08a), b = hex(0xff9f43);
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            float x0 = pattern.x + tx * 120.f, y0 = pattern.y + ty * 120.f;
            SCOPED_TRACE("tile " + std::to_string(tx) + "," + std::to_string(ty));
            EXPECT_TRUE(near(f.at(x0 + 30, y0 + 30), a)) << f.at(x0 + 30, y0 + 30);
            EXPECT_TRUE(near(f.at(x0 + 90, y0 + 30), b)) << f.at(x0 + 90, y0 + 30);
            EXPECT_TRUE(near(f.at(x0 + 30, y0 + 90), b));
            EXPECT_TRUE(near(f.at(x0 + 90, y0 + 90), a));
        }

    // The star: white at the centre, the rainbow's red at its top tip,
    // nothing drawn in the rectangle's corner.
    ScreenRect star = f.rect("Star");
    EXPECT_TRUE(near(f.at(star.cx(), star.cy()), hex(0xffffff), 8)) << f.at(star.cx(), star.cy());
    Rgb tip = f.at(star.cx(), star.y + 14);
    EXPECT_GT(tip.r, 220) << tip;
    EXPECT_LT(tip.g, 120) << tip;
    EXPECT_LT(tip.b, 120) << tip;
    EXPECT_TRUE(near(f.at(star.x + 4, star.y + star.h - 4), kBackground));
    ScreenRect hexagon = f.rect("Hexagon");
    EXPECT_TRUE(near(f.at(hexagon.cx(), hexagon.cy()), hex(0xffcf3d), 8)) << f.at(hexagon.cx(), hexagon.cy());
    EXPECT_TRUE(near(f.at(hexagon.x + hexagon.w - 3, hexagon.cy()), hex(0xff5a5f), 24));
}

TEST(GalleryGraphicsE2E, TextDrawsInkInsideItsRectangle) {
    e2e::AppRunner runner("gallery_graphics_text");
    Frame f = runGallery(runner, "1080x1920");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.object(std::string(kGraphics) + "Turkish")["text"], "Türkçe: Şarkı söyle, boya! ğüşöçı İŞĞ");

    ScreenRect turkish = f.rect("Turkish");
    EXPECT_GT(f.darkPixels(turkish), 1500);
    // Nothing of it spills below or above its rectangle.
    EXPECT_EQ(f.darkPixels({turkish.x, turkish.y + turkish.h + 1, turkish.w, 5}), 0);
    EXPECT_EQ(f.darkPixels({turkish.x, turkish.y - 6, turkish.w, 5}), 0);

    // Wrapped text stays inside its white box, on several lines.
    ScreenRect wrapped = f.rect("Wrapped/Label");
    int rowsWithInk = 0;
    for (int y = int(wrapped.y); y < int(wrapped.y + wrapped.h); ++y)
        rowsWithInk += f.darkPixels({wrapped.x, float(y), wrapped.w, 1}) > 0;
    EXPECT_GT(rowsWithInk, 3 * 20) << "three lines of 28-unit text";
    ScreenRect box = f.rect("Wrapped");
    EXPECT_EQ(f.darkPixels({box.x + box.w - 10, box.y, 10, box.h}), 0) << "no ink in the right margin";

    // Alignment: the upper-left label's ink starts left of the lower-right one's.
    ScreenRect ul = f.rect("Alignment/UpperLeft/Label"), lr = f.rect("Alignment/LowerRight/Label");
    EXPECT_GT(f.darkPixels({ul.x, ul.y, ul.w / 2, ul.h / 2}, 140), 50);
    EXPECT_EQ(f.darkPixels({ul.x + ul.w / 2, ul.y + ul.h / 2, ul.w / 2, ul.h / 2}, 140), 0);
    EXPECT_GT(f.darkPixels({lr.x + lr.w / 2, lr.y + lr.h / 2, lr.w / 2, lr.h / 2}, 140), 50);

    // Outlined text: white letters with a purple rim.
    ScreenRect outlined = f.rect("Outlined");
    int white = 0, rim = 0;
    for (int y = int(outlined.y); y < int(outlined.y + outlined.h); ++y)
        for (int x = int(outlined.x); x < int(outlined.x + outlined.w); ++x) {
            Rgb c = f.at(float(x), float(y));
            white += near(c, {255, 255, 255}, 10);
            rim += near(c, hex(0x6a4bd6), 20);
        }
    EXPECT_GT(white, 1000);
    EXPECT_GT(rim, 500);
}

TEST(GalleryGraphicsE2E, GroupOpacityFadesWholeGroupsAndMultipliesWhenNested) {
    e2e::AppRunner runner("gallery_graphics_opacity");
    Frame f = runGallery(runner, "1080x1920");
    ASSERT_TRUE(f.ok());
    const Rgb red = hex(0xff5a5f);
    ScreenRect opaque = f.rect("Opaque"), faded = f.rect("Faded/Red"), blue = f.rect("Faded/Blue"),
               nested = f.rect("Nested/Inner/Red");
    EXPECT_TRUE(near(f.at(opaque.cx(), opaque.cy()), red));
    EXPECT_TRUE(near(f.at(faded.cx(), faded.cy()), over(red, kBackground, 0.4f))) << f.at(faded.cx(), faded.cy());
    EXPECT_TRUE(near(f.at(blue.cx(), blue.cy()), over(hex(0x4d9cff), kBackground, 0.4f)));
    EXPECT_TRUE(near(f.at(nested.cx(), nested.cy()), over(red, kBackground, 0.25f))) << f.at(nested.cx(), nested.cy());
}

TEST(GalleryGraphicsE2E, SmallerScreenShowsTheSameLayoutScaledToItsWidth) {
    e2e::AppRunner runner("gallery_graphics_small");
    Frame f = runGallery(runner, "720x1280");
    ASSERT_TRUE(f.ok());
    const float s = 720.f / 1080;
    ScreenRect plain = f.rect("Plain"), pattern = f.rect("Pattern");
    EXPECT_NEAR(plain.x, 40 * s, 0.5);
    EXPECT_NEAR(plain.w, 160 * s, 0.5);
    EXPECT_TRUE(near(f.at(plain.cx(), plain.cy()), hex(0xff6b6b)));
    const float tile = 120 * s;
    EXPECT_TRUE(near(f.at(pattern.x + tile * 3 + tile / 4, pattern.y + tile / 4), hex(0xffe08a)));
    EXPECT_TRUE(near(f.at(pattern.x + tile * 3 + tile * 3 / 4, pattern.y + tile / 4), hex(0xff9f43)));
    EXPECT_GT(f.darkPixels(f.rect("Turkish")), 600);
}
