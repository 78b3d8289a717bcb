// Pictures loaded by path stay encoded until they are drawn or, after the
// frame, decoded on the jobs pool: what is masked away is not decoded for the
// frame, what is drawn is decoded once, and a picture whose pixels cannot be
// decoded reports what an eager load reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/assets.h"
#include "engine/log_capture.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui_canvas_fixture.h"
#include "platform/support/atomic_file.h"

namespace {

class LazyPictureTest : public uigfx::CanvasTest {
protected:
    // A w x h picture with a different colour in every pixel, stored as res/<path>.png.
    platform::Image writePng(const std::string& path, int w, int h) {
        platform::Image image;
        image.width = w;
        image.height = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 7), std::uint8_t(y * 11), 90, 255});
        std::vector<std::uint8_t> png;
        std::string error;
        EXPECT_TRUE(rt().encodePng(image, png, error)) << error;
        writeBytes(path + ".png", png);
        return image;
    }
    void writeBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        std::string error;
        auto p = dir_ / "res" / relative;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(platform::writeFileAtomically(p, bytes, error)) << error;
    }
    engine::Image& imageAt(engine::Object& parent, const std::string& texture, float x, float y) {
        engine::Object& o = topLeftChild(parent, texture, x, y, 40, 40);
        auto* image = o.addComponent<engine::Image>();
        image->texture = texture;
        return *image;
    }
    std::shared_ptr<engine::Texture> texture(const std::string& path) {
        return rt().resources().load<engine::Texture>(path);
    }
};

}  // namespace

TEST_F(LazyPictureTest, OnlyWhatIsDrawnIsDecodedAndOnlyOnce) {
    const platform::Image shown = writePng("Pics/shown", 30, 20);
    writePng("Pics/below", 12, 34);
    writePng("Pics/edge", 8, 8);
    engine::Object& canvas = makeCanvas();
    engine::Object& viewport = topLeftChild(canvas, "Viewport", 0, 0, 200, 200);
    viewport.addComponent<engine::RectMask>();
    imageAt(viewport, "Pics/shown", 10, 10);
    engine::Image& below = imageAt(viewport, "Pics/below", 10, 600);  // a row scrolled out of the viewport
    imageAt(viewport, "Pics/edge", 180, 180);                         // partly inside

    auto belowTexture = texture("Pics/below");
    ASSERT_TRUE(belowTexture);
    EXPECT_TRUE(belowTexture->encoded());
    EXPECT_EQ(belowTexture->width(), 12) << "the size comes from the header";
    EXPECT_EQ(belowTexture->height(), 34);

    frame();
    EXPECT_TRUE(belowTexture->encoded()) << "a picture masked away is not decoded";
    EXPECT_FALSE(texture("Pics/edge")->encoded()) << "a picture partly inside the mask is drawn";
    auto shownTexture = texture("Pics/shown");
    ASSERT_FALSE(shownTexture->encoded());
    EXPECT_EQ(shownTexture->image().rgba, shown.rgba);
    EXPECT_EQ(device().textures.size(), 2u);
    const std::uint8_t* pixels = shownTexture->image().rgba.data();

    frame();
    frame();
    EXPECT_EQ(shownTexture->image().rgba.data(), pixels) << "drawn again without decoding again";
    EXPECT_EQ(device().textures.size(), 2u);

    below.object().rect().anchoredPosition = {10, -100};  // scrolled into view
    frame();
    EXPECT_FALSE(belowTexture->encoded());
    EXPECT_EQ(device().textures.size(), 3u);
}

TEST_F(LazyPictureTest, PicturesNotDrawnAreDecodedOnThePoolAfterTheFrame) {
    const platform::Image first = writePng("Pics/first", 6, 5);
    const platform::Image second = writePng("Pics/second", 7, 3);
    writePng("Pics/dropped", 4, 4);
    auto a = texture("Pics/first");
    texture("Pics/dropped");
    rt().resources().unload("Pics/dropped");  // gone before its turn: skipped
    auto b = texture("Pics/second");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->encoded() && b->encoded()) << "nothing decoded at load";
    // Queued after the first frame is drawn, handed over at the start of the next.
    frame();
    EXPECT_TRUE(a->encoded() && b->encoded()) << "the decoding arrives in the next frame";
    frame();
    EXPECT_FALSE(a->encoded());
    EXPECT_FALSE(b->encoded());
    EXPECT_EQ(a->image().rgba, first.rgba);
    EXPECT_EQ(b->image().rgba, second.rgba);
    EXPECT_EQ(rt().resources().picturesToWarm(), 0u);
    EXPECT_TRUE(device().textures.empty()) << "decoded, not uploaded: nothing drew them";
}

TEST_F(LazyPictureTest, LoadsOnThePoolComeDecoded) {
    const platform::Image picture = writePng("Pics/async", 5, 4);
    auto request = rt().resources().loadAsync<engine::Texture>("Pics/async");
    frame();
    ASSERT_TRUE(request->asset()) << request->error();
    EXPECT_FALSE(request->asset()->encoded());
    EXPECT_EQ(request->asset()->image().rgba, picture.rgba);
}

TEST_F(LazyPictureTest, UndecodablePicturesReportWhatAnEagerLoadReports) {
    // A good header over broken pixel data, and bytes that are no picture at all.
    std::vector<std::uint8_t> png;
    std::string error;
    platform::Image image;
    image.width = image.height = 16;
    image.rgba.assign(16 * 16 * 4, 200);
    ASSERT_TRUE(rt().encodePng(image, png, error)) << error;
    std::vector<std::uint8_t> broken = png;
    const std::string idat = "IDAT";
    auto data = std::search(broken.begin(), broken.end(), idat.begin(), idat.end()) + 4;
    ASSERT_LT(data + 8, broken.end());
    std::fill(data, data + 8, 0x5a);  // the start of the compressed pixels
    writeBytes("Pics/broken.png", broken);
    writeBytes("Pics/junk.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});

    struct Case {
        const char* path;
        bool loads;  // the header passes, so the failure shows when it is drawn
    };
    for (const Case& c : {Case{"Pics/broken", true}, Case{"Pics/junk", false}}) {
        SCOPED_TRACE(c.path);
        std::string eagerError;
        ASSERT_FALSE(rt().loadImageFile(dir_ / "res" / (std::string(c.path) + ".png"), eagerError));
        const std::string expected = std::string("resource '") + c.path + "' not loaded: " + eagerError;

        auto loaded = texture(c.path);
        EXPECT_EQ(static_cast<bool>(loaded), c.loads);
        if (loaded) {
            EXPECT_EQ(loaded->width(), 16);
        }
        loadObjects("[]");
        enginetest::ErrorLog log;
        engine::Object& canvas = makeCanvas();
        engine::Image& shown = imageAt(canvas, c.path, 0, 0);
        frame();
        frame();
        EXPECT_EQ(log.lines, std::vector<std::string>{expected}) << "reported once";
        EXPECT_EQ(shown.mainTexture(), nullptr) << "drawn as a missing picture";
        ASSERT_EQ(device().calls.size(), 1u);
        EXPECT_EQ(device().calls[0].texture, 0u) << "in its plain colour";
        rt().resources().unload(c.path);
    }
}
