/*
 * Draws a level's picture offscreen and saves it as an image: renderPicture checks the output
 * size, starts an engine runtime on a headless backend, builds a small object tree and runs one
 * frame with a capture requested. The tree is a canvas, a picture object, one mesh child per
 * planned image and, if asked for, a child with the numbers. Meshes, highlight and numbers all
 * read the caller's level data, and meshes and numbers share one test for which regions are
 * coloured.
 */
#include "picture_render.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "coloring/level_format/picture_mesh_geometry.h"
#include "coloring/picture/color_numbers_text.h"
#include "coloring/picture/highlight_pattern.h"
#include "engine/assets.h"
#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh_graphic.h"

namespace leveltool {
namespace {

// Label look of the tool (the game screen's come with its content): dark
// digits with a little room around them, at every label's own size.
constexpr engine::Color kNumberColor = {0.15f, 0.15f, 0.15f, 1};
constexpr float kNumberPadding = 20;  // glyph units of the 300-unit font
constexpr float kDigitSpacing = 0;
// 2^28 is 16384 x 16384, the area of a square at the side limit.
constexpr std::int64_t kMaxOutputPixels = std::int64_t{1} << 28;

// The content folder holds the label font: beside the binary's build tree
// first, then where this build put it.
std::vector<std::filesystem::path> resourceRoots() {
    std::vector<std::filesystem::path> roots;
    std::error_code ec;
    // The error code overload reports failure instead of throwing, so without /proc only the
    // built-in folder is used. Two parent steps turn /build/bin/leveltool into /build/content.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path().parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) roots.push_back(beside);
    }
    roots.emplace_back(SC_CONTENT_DIR);
    return roots;
}

// Converts between two separate vertex types, so the data is copied field by field; the source
// stays intact and the caller can fill it again for the next image.
void copyMesh(const coloring::PictureMesh& from, engine::UiMesh& to) {
    to.clear();
    to.vertices.reserve(from.vertices.size());
    for (const auto& v : from.vertices) to.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    to.indices.assign(from.indices.begin(), from.indices.end());
}

engine::Object& stretchedChild(engine::Object& parent, const char* name) {
    engine::Object& o = parent.createChild(name);
    o.rect().stretchToParent();
    return o;
}

// Engine warnings and errors reach stderr while the picture is drawn; the
// rest of the engine's chatter does not, nor the capture's own result, which
// the command reports itself.
class EngineLogToStderr {
public:
    // The console is switched off first, so the listener is what puts log lines on stderr while
    // this object lives. The destructor undoes both steps.
    EngineLogToStderr() {
        engine::log::setConsoleEnabled(false);
        id_ = engine::log::addListener([](engine::log::Level level, std::string_view line) {
            if (level != engine::log::Level::Info && !line.starts_with("screenshot '"))
                std::fprintf(stderr, "leveltool render: %.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    ~EngineLogToStderr() {
        engine::log::removeListener(id_);
        engine::log::setConsoleEnabled(true);
    }
    // A copy would hold the same listener id and remove it a second time.
    EngineLogToStderr(const EngineLogToStderr&) = delete;
    EngineLogToStderr& operator=(const EngineLogToStderr&) = delete;

private:
    int id_ = 0;
};

std::string shortest(float v) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

}  // namespace

bool renderPicture(const coloring::LevelFileData& data, const RenderSettings& settings,
                   const std::filesystem::path& out, std::string& error) {
    const int width = data.imageWidth, height = data.imageHeight;
    if (width <= 0 || height <= 0) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels; nothing to draw";
        return false;
    }
    // The size is computed in double, so a large product can be compared with the limits before it
    // is narrowed to int. A 101 x 50 picture at scale 0.5 gives 50.5 x 25, rounded to 51 x 25.
    const double outWidth = std::round(width * double{settings.scale});
    const double outHeight = std::round(height * double{settings.scale});
    if (outWidth < 1 || outHeight < 1 || outWidth > kMaxOutputSide || outHeight > kMaxOutputSide ||
        outWidth * outHeight > static_cast<double>(kMaxOutputPixels)) {
        error = "a " + std::to_string(width) + " x " + std::to_string(height) + " picture at scale " +
                shortest(settings.scale) + " gives " + std::to_string(static_cast<long long>(outWidth)) + " x " +
                std::to_string(static_cast<long long>(outHeight)) + " pixels; each side must be 1.." +
                std::to_string(kMaxOutputSide) + " and the whole at most " + std::to_string(kMaxOutputPixels);
        return false;
    }

    // Declared before the backend and the runtime, so it is destroyed after them and still filters
    // what they log while shutting down.
    EngineLogToStderr logToStderr;
    auto backend = platform::makeBackend("headless",
                                         {static_cast<int>(outWidth), static_cast<int>(outHeight), "leveltool"}, error);
    if (!backend) {
        error = "cannot start the headless backend: " + error;
        return false;
    }
    engine::RuntimeOptions options;
    options.resourceRoots = resourceRoots();
    options.fixedStep = true;
    options.seed = 1;
    engine::Runtime rt(std::move(backend), platform::makeStandInDeviceServices(), options);
    engine::installEngineModules(rt);
    rt.clearColor = {0, 0, 0, 1};

    // One canvas unit per picture pixel: the canvas is as wide as the picture.
    engine::Object& canvasObject = rt.persistentScene().createObject("Canvas");
    // The scale enters only through the backend's size: at scale 2 a 100 pixel wide picture still
    // spans 100 units, spread over 200 output pixels.
    canvasObject.addComponent<engine::Canvas>()->referenceWidth = static_cast<float>(width);
    engine::Object& picture = canvasObject.createChild("picture");
    picture.rect().sizeDelta = {static_cast<float>(width), static_cast<float>(height)};

    coloring::RegionColoredQuery isColored;
    // The id is used directly as a position in data.regions. A region with a negative colour index
    // stays uncoloured here too, and without the colored setting the query stays empty.
    if (settings.colored) isColored = [&data](std::int32_t id) { return data.regions[id].colorIndex >= 0; };

    // A negative selectedColor, the default, means no highlight: the planner is told so and no
    // pattern is made.
    const bool overlay = settings.selectedColor >= 0;
    std::shared_ptr<engine::Texture> pattern = overlay ? coloring::makeHighlightPattern() : nullptr;
    coloring::PictureMesh mesh;
    for (const coloring::PictureImagePlan& plan : coloring::planPictureImages(data, overlay)) {
        engine::Object& image = stretchedChild(picture, "picture_image");
        auto* graphic = image.addComponent<engine::MeshGraphic>();
        coloring::PictureMeshInput in;
        in.image = plan;
        in.selectedColorIndex = settings.selectedColor;
        in.rectWidth = static_cast<float>(width);
        in.rectHeight = static_cast<float>(height);
        // Turns the pivot fraction into picture pixels: a pivot of 0.5 on a 200 pixel wide picture
        // gives an offset of 100.
        in.pivotOffsetX = image.rect().pivot.x * in.rectWidth;
        in.pivotOffsetY = image.rect().pivot.y * in.rectHeight;
        // Only images that show the selected regions get the pattern and its size.
        if (plan.displaySelectedRegions && pattern) {
            graphic->setTexture(pattern);
            in.textureWidth = static_cast<float>(pattern->width());
            in.textureHeight = static_cast<float>(pattern->height());
        }
        coloring::buildPictureImageMesh(data, isColored, in, mesh);
        copyMesh(mesh, graphic->mesh());
        // The vertices were replaced in place through mesh(), so the graphic has to be told that
        // they changed.
        graphic->markDirty();
    }

    if (settings.numbers) {
        engine::Object& numbers = stretchedChild(picture, "color_numbers_text");
        numbers.rect().pivot = {0, 0};
        auto* text = numbers.addComponent<coloring::ColorNumbersText>();
        text->color = kNumberColor;
        text->Padding = kNumberPadding;
        text->LetterSpacing = kDigitSpacing;
        // Every label at its region's own size, however small.
        text->MinNumberSize = 0;
        text->MaxNumberSize = std::numeric_limits<float>::max();
        coloring::PictureSource source;
        // Hands out the caller's data by pointer, without a copy, so the level must stay unchanged
        // and alive until the frame below is done.
        source.fileData = [&data] { return &data; };
        source.isColored = isColored;
        text->LevelData(std::move(source));
    }

    // Two flags separate a callback that never ran from one that reported a failed write; each
    // case leaves its own error text.
    bool captured = false, written = false;
    rt.captureScreenshot(out, [&](bool ok, const std::string& e) {
        captured = true;
        written = ok;
        if (!ok) error = "cannot write the picture: " + e;
    });
    // The capture has to be requested before this single frame, because the flags are read right
    // after it.
    rt.frame();
    if (!captured) error = "the frame was not drawn";
    return captured && written;
}

}  // namespace leveltool
