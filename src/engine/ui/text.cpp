/*
 * Turns a string into textured triangles and keeps them until something they depend on changes.
 * Drawing and the mesh, atlas and size queries go through update(), which compares a snapshot of
 * the inputs with the one last laid out and calls layout() when they differ. layout() picks a
 * size, fetches the font atlas for it, and fills the plain mesh and the modified copy that is
 * drawn. Results are valid only after update(), so the getters call it before reading them.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/enum_field.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr EnumName<TextAnchor> kAnchorNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
};
constexpr EnumName<HorizontalOverflow> kHorizontalNames[] = {{HorizontalOverflow::Wrap, "Wrap"},
                                                             {HorizontalOverflow::Overflow, "Overflow"}};
constexpr EnumName<VerticalOverflow> kVerticalNames[] = {{VerticalOverflow::Truncate, "Truncate"},
                                                         {VerticalOverflow::Overflow, "Overflow"}};

// Largest number of smaller sizes tried when a best-fit size measured with
// scaled metrics turns out not to fit at its real pixel size.
constexpr int kBestFitRetries = 3;

// Font units to whole pixels, at least 1: size 14 at 1.5 pixels per unit gives 21.
int pixelSizeFor(int size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
}

}  // namespace

Text::Text() { color = {50 / 255.f, 50 / 255.f, 50 / 255.f, 1}; }

void Text::visitFields(FieldVisitor& v) {
    Graphic::visitFields(v);
    v.field("text", text);
    v.field("font", font);
    v.field("fontSize", fontSize);
    enumField(v, "alignment", alignment, kAnchorNames);
    enumField(v, "horizontalOverflow", horizontalOverflow, kHorizontalNames);
    enumField(v, "verticalOverflow", verticalOverflow, kVerticalNames);
    v.field("lineSpacing", lineSpacing);
    v.field("bestFit", bestFit);
    v.field("minSize", minSize);
    v.field("maxSize", maxSize);
}

void Text::describe(nlohmann::json& out) const {
    Graphic::describe(out);
    out["text"] = text;
}

// The snapshot that decides whether a layout is still good. A property that affects the mesh must
// be copied here, or changing it shows nothing until another cause forces a layout; color belongs
// because it is passed into the layout.
Text::Inputs Text::currentInputs(float pixelsPerUnit) const {
    Inputs in;
    in.text = text;
    in.font = font;
    in.fontSize = fontSize;
    in.minSize = minSize;
    in.maxSize = maxSize;
    in.alignment = alignment;
    in.horizontal = horizontalOverflow;
    in.vertical = verticalOverflow;
    in.lineSpacing = lineSpacing;
    in.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1.f;
    in.bestFit = bestFit;
    in.color = color;
    in.rect = objectPtr() ? object().localRect() : Rect{};
    return in;
}

TextLayoutSettings Text::settingsFor(const Inputs& in) const {
    TextLayoutSettings s;
    s.rect = in.rect;
    s.pixelsPerUnit = in.pixelsPerUnit;
    s.alignment = in.alignment;
    s.horizontalOverflow = in.horizontal;
    s.verticalOverflow = in.vertical;
    s.lineSpacing = in.lineSpacing;
    s.color = Color32::from(in.color);
    return s;
}

bool Text::update(float pixelsPerUnit) {
    if (!objectPtr()) return false;
    Inputs in = currentInputs(pixelsPerUnit);
    // The version check catches an atlas that changed after this layout, for which the stored UVs
    // may point at the wrong place.
    bool stale = dirty_ || !hasLayout_ || !(in == laidOut_) || (atlas_ && atlas_->version() != atlasVersion_);
    if (stale) layout(in);
    return atlas_ != nullptr;
}

// Finds the largest size between the two limits, in either order, that fits. It measures with a
// single atlas at the largest size and scales the metrics, so candidates need no atlas of their
// own. The library is not checked here because layout() has done so.
int Text::chooseSize(const Inputs& in, const std::u32string& codepoints) {
    int lo = std::max(1, std::min(in.minSize, in.maxSize)), hi = std::max(1, std::max(in.minSize, in.maxSize));
    FontLibrary* lib = FontLibrary::of(Runtime::current());
    auto measuring = lib->atlas(in.font, pixelSizeFor(hi, in.pixelsPerUnit));
    if (!measuring) return hi;
    measuring->prepare(codepoints);
    TextLayoutSettings s = settingsFor(in);
    auto fits = [&](int size) {
        // With a largest size of 40, trying 20 measures at scale 0.5.
        s.metricScale = static_cast<float>(size) / static_cast<float>(hi);
        return layoutText(codepoints, *measuring, s, nullptr).fits;
    };
    if (fits(hi)) return hi;
    int best = lo;
    // Binary search, relying on a smaller size fitting wherever a larger one does. For 10 to 40,
    // 40 is tried first, then 24, then the half above or below. If none fits, the lower limit is
    // returned.
    for (int a = lo, b = hi - 1; a <= b;) {
        int mid = (a + b) / 2;
        if (fits(mid)) best = mid, a = mid + 1;
        else b = mid - 1;
    }
    return best;
}

void Text::layout(const Inputs& in) {
    dirty_ = false;
    // Set before anything can fail, so a failed layout is not retried, nor its error logged again,
    // until an input changes.
    hasLayout_ = true;
    laidOut_ = in;
    mesh_.clear();
    drawn_.clear();
    result_ = {};
    // Dropped before the early returns below, so that update() reports false after a failed layout
    // instead of offering an old atlas.
    atlas_.reset();
    usedSize_ = in.fontSize;
    Runtime* rt = Runtime::currentOrNull();
    FontLibrary* lib = rt ? FontLibrary::of(*rt) : nullptr;
    if (!lib) {
        log::error("text '{}': no font library (engine modules not installed)", object().path());
        return;
    }
    std::u32string codepoints = decodeUtf8(in.text);
    int size = in.bestFit ? chooseSize(in, codepoints) : in.fontSize;
    if (size < 1) return;
    const int smallest = std::max(1, std::min(in.minSize, in.maxSize));
    for (int attempt = 0;; ++attempt) {
        usedSize_ = size;
        atlas_ = lib->atlas(in.font, pixelSizeFor(size, in.pixelsPerUnit));
        if (!atlas_) return;
        // Everything rasterised first: growing the atlas mid-layout would move earlier UVs.
        atlas_->prepare(codepoints);
        mesh_.clear();
        result_ = layoutText(codepoints, *atlas_, settingsFor(in), &mesh_);
        // Real glyphs at a rounded pixel size can be wider than the scaled metrics promised. A
        // choice of 24 may thus be laid out at 24, 23, 22 and 21, but not below the lower limit;
        // the last attempt is kept even if it does not fit.
        if (!in.bestFit || result_.fits || size <= smallest || attempt >= kBestFitRetries) break;
        --size;
    }
    // Taken after prepare(), so that changes made by this text's own glyphs do not make the layout
    // look stale.
    atlasVersion_ = atlas_->version();
    // modifyMesh() works on a copy, leaving mesh() with the plain layout. It runs once per layout,
    // not per draw, so a change in what it does needs a new layout to show.
    drawn_ = mesh_;
    modifyMesh(drawn_);
}

const std::vector<UiVertex>& Text::mesh() {
    if (objectPtr()) update(Canvas::scaleOf(object()));
    return mesh_;
}

FontAtlas* Text::atlas() {
    if (objectPtr()) update(Canvas::scaleOf(object()));
    return atlas_.get();
}

Texture* Text::atlasTexture() {
    FontAtlas* a = atlas();
    return a ? a->texture() : nullptr;
}

// Measures without wrapping or truncation, and builds no mesh. With best fit the atlas is the one
// chosen for the current rectangle, so the result depends on that rectangle.
Vec2 Text::preferredSize() {
    if (!atlas()) return {};
    TextLayoutSettings s = settingsFor(laidOut_);
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    s.verticalOverflow = VerticalOverflow::Overflow;
    return layoutText(decodeUtf8(laidOut_.text), *atlas_, s, nullptr).size;
}

int Text::lineCount() {
    atlas();
    return result_.lines;
}

int Text::shownFontSize() {
    atlas();
    return usedSize_;
}

void Text::draw(UiDrawContext& context) {
    // update() has to come first, as it may rebuild or empty drawn_.
    if (!update(context.canvasScale()) || drawn_.empty()) return;
    context.snapToPixels();
    context.addTriangles(atlas_->texture(), drawn_.data(), static_cast<int>(drawn_.size()), nullptr, 0);
}

}  // namespace engine
