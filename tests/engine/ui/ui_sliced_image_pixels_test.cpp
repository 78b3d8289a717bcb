// A 9-sliced image drawn by the headless renderer at scales that put the
// lines between its pieces on fractions of a pixel: the pieces meet, with no
// line of the background between them.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_vertex.h"
#include "platform/devices/backend.h"

namespace {

platform::Image opaque(int w, int h) {
    platform::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        img.rgba[i] = 230, img.rgba[i + 1] = 140, img.rgba[i + 3] = 255;
    return img;
}

}  // namespace

TEST(SlicedImagePixels, PiecesMeetAtNonIntegerScales) {
    engine::ImageShape shape;
    shape.rect = {0, 0, 300, 90};
    shape.textureSize = {64, 64};
    shape.border = {20, 20, 20, 20};
    // The popup's zoom runs through scales like these; the offsets put the
    // image on fractions of a pixel too.
    const float scales[] = {0.37f, 0.613f, 0.9f, 1.27f, 1.618f, 2.33f};
    for (bool retained : {false, true}) {
        std::string error;
        platform::BackendOptions options{1080, 400, "test"};
        options.retainFrames = retained;
        auto backend = platform::makeBackend("headless", options, error);
        ASSERT_TRUE(backend) << error;
        platform::RenderDevice& device = *backend->render;
        const platform::TextureId texture = device.createTexture(opaque(64, 64));
        std::vector<engine::UvTile> quads;
        engine::buildImageQuads(shape, quads);
        ASSERT_EQ(quads.size(), 9u);
        for (float s : scales) {
            SCOPED_TRACE((retained ? "retained, scale " : "scale ") + std::to_string(s));
            const engine::Mat2D toScreen{s, 0, 0, -s, 13.37f, 20.71f + 90 * s};  // canvas y up, screen y down
            engine::UiMesh mesh;
            for (const auto& q : quads) mesh.addQuad(q.position, q.uv, engine::Color32{255, 255, 255, 255});
            device.beginFrame(0, 0, 0);
            {
                engine::UiDrawBatch batch(device);
                int base = 0;
                platform::Vertex* out = batch.appendVertices(texture, static_cast<int>(mesh.vertices.size()), base);
                for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
                    out[i] = engine::UiDrawContext::toDevice(mesh.vertices[i], toScreen, 1);
                batch.appendIndices(mesh.indices.data(), static_cast<int>(mesh.indices.size()), base);
            }
            platform::Image frame;
            ASSERT_TRUE(device.readPixels(frame));
            device.endFrame();
            // Every pixel a whole pixel inside the image's screen rectangle shows it.
            const int x0 = static_cast<int>(13.37f) + 1, x1 = static_cast<int>(13.37f + 300 * s) - 1;
            const int y0 = static_cast<int>(20.71f) + 1, y1 = static_cast<int>(20.71f + 90 * s) - 1;
            int background = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) background += frame.pixel(x, y)[0] < 100;
            EXPECT_EQ(background, 0) << "background pixels inside the image";
        }
    }
}
