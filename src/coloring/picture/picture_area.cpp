/*
 * Places a picture in the pan-and-zoom view and keeps its fit, zoom limits, number labels and taps
 * in step. Initialize builds the objects and subscribes to the scroll area; Setup clears, fits the
 * picture and hands the source to the labels and the creator. The container is sized in picture
 * pixels and scaled to fit, so its local space serves taps, hints and screen conversions alike.
 * Each zoom feeds back into the label threshold, kept in minSizeToShow_. Setup fills source_ as
 * its last step, and ShowSource relies on it being empty when no picture is shown.
 */
#include "coloring/picture/picture_area.h"

#include <algorithm>
#include <cmath>

#include "coloring/picture/highlight_pattern.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raster_cache.h"
#include "engine/ui/screen_bounds.h"

namespace coloring {

using engine::Vec2;

// A new setting has to be added here as well as in the header for a visitor to see it. Callbacks
// and the objects built at run time are left out.
void PictureArea::visitFields(engine::FieldVisitor& v) {
    v.field("pictureScrollArea", pictureScrollArea);
    v.field("edgePadding", edgePadding);
    v.field("maxScale", maxScale);
    v.field("regionBackground", regionBackground);
    v.field("borderSize", borderSize);
    v.field("borderColor", borderColor);
    v.field("numberTextFont", numberTextFont);
    v.field("numberTextColor", numberTextColor);
    v.field("maxNumberSize", maxNumberSize);
    v.field("minNumberSize", minNumberSize);
    v.field("digitSpacing", digitSpacing);
    v.field("numberPadding", numberPadding);
    v.field("numberStartAppearing", numberStartAppearing);
    v.field("numberEndAppearing", numberEndAppearing);
    v.field("legibleNumberSize", legibleNumberSize);
    v.field("legibleNumberSizeZoomedIn", legibleNumberSizeZoomedIn);
    v.field("completionPanel", completionPanel);
}

float PictureArea::fitScale(float w, float h, float cw, float ch) {
    // A picture that fits at its own size is enlarged, up to twice plus 0.05,
    // but the 0.05 never takes it past its frame.
    return std::min({cw / w, ch / h, 2.05f});
}

// Zoom multiplies the fit, so a picture shrunk to 0.5 needs zoom 2 to reach its own size; with
// maxScale 1 the limit is 1 + 2 = 3. For an enlarged picture the scale is subtracted, which can
// give a result below zero: maxScale 1 at scale 2 gives -1. Setup raises such a limit to the
// minimum zoom.
float PictureArea::maxZoomFor(float maxScale, float scale) { return maxScale + (scale < 1 ? 1 / scale : -scale); }

float PictureArea::numberThreshold(float z, float minZoom, float maxZoom, float startAppearing, float endAppearing,
                                   float maxNumberSize, float minNumberSize) {
    // The zoom range is split into a lead-in a, a growing span and a tail b. For zoom 1 to 5 with
    // start 0.75 and end 0.25, range is 4, a and b are 1 and span is 2. Zoom 3 then gives t = (3 -
    // 1 - 1) / 2 = 0.5, and sizes 100 and 10 give a threshold of 55.
    const float range = maxZoom - minZoom;
    const float a = range * (1 - startAppearing);
    const float b = range * endAppearing;
    const float span = range - a - b;
    // Without a span to grow over (a fixed zoom), the labels are at their
    // smallest threshold once the zoom has reached the start.
    const float t = span > 0 ? std::clamp((z - minZoom - a) / span, 0.f, 1.f) : (z - minZoom - a >= 0 ? 1.f : 0.f);
    return maxNumberSize + t * (minNumberSize - maxNumberSize);
}

// The texture is kept after the first success, so later pictures share it. A path that fails to
// load falls through to the generated pattern; if that fails too, highlight_ stays null and the
// next call tries again.
std::shared_ptr<engine::Texture> PictureArea::highlightTexture() {
    if (highlight_) return highlight_;
    if (!regionBackground.empty()) {
        highlight_ = engine::Runtime::current().resources().load<engine::Texture>(regionBackground);
        if (highlight_) return highlight_;
    }
    highlight_ = makeHighlightPattern();
    return highlight_;
}

// May be called repeatedly: once it has succeeded it does nothing. On failure initialized_ stays
// false, so the next Setup tries again.
void PictureArea::Initialize() {
    if (initialized_) return;
    PictureScrollArea* scroll = pictureScrollArea.get();
    if (!scroll || !scroll->Content()) {
        engine::log::error("[PictureArea] Initialize | the picture scroll area or its content is missing.");
        return;
    }
    CreatePictureObjects();
    clickSub_ = scroll->OnClick.subscribe([this](Vec2 p) { OnPictureAreaClicked(p); });
    zoomSub_ = scroll->OnZoom.subscribe([this](Vec2 s) { OnPictureAreaZoomed(s); });
    // Set only after the objects and subscriptions exist; the Clear that follows hides the still
    // empty container.
    initialized_ = true;
    Clear();
}

void PictureArea::CreatePictureObjects() {
    engine::Object& container = pictureScrollArea->Content()->createChild("picture_container");
    if (borderSize > 0) {
        auto* image = container.addComponent<engine::Image>();
        image->raycastTarget = false;
        auto* outline = container.addComponent<engine::Outline>();
        outline->effectDistance = {borderSize, borderSize};
        outline->effectColor = borderColor;
        outline->useGraphicAlpha = false;
    }
    engine::Object& creatorObject = container.createChild("picture_creator");
    creatorObject.rect().stretchToParent();
    // Before the creator's images draw: they are drawn into its tiles.
    auto* cache = creatorObject.addComponent<engine::RasterCache>();
    cache->opaque = true;  // the picture lies on its black background
    pictureCache_ = cache->ref<engine::RasterCache>();
    auto* creator = creatorObject.addComponent<PictureCreator>();
    creator->Initialize();
    pictureContainer_ = container.ref();
    pictureCreator_ = creator->ref<PictureCreator>();

    // After the creator, so the numbers are drawn on top of the picture.
    engine::Object& numbersObject = container.createChild("color_numbers_text");
    numbersObject.rect().stretchToParent();
    // With the pivot in the bottom-left corner, the labels' local origin coincides with the
    // picture's pixel origin.
    numbersObject.rect().pivot = {0, 0};
    auto* numbers = numbersObject.addComponent<ColorNumbersText>();
    if (!numberTextFont.empty()) numbers->font = numberTextFont;
    numbers->color = numberTextColor;
    numbers->LetterSpacing = digitSpacing;
    numbers->MaxNumberSize = maxNumberSize;
    // With the threshold on the screen, a label is never enlarged past its
    // region's room, and no colour is left without a label.
    numbers->MinNumberSize = legibleNumberSize > 0 ? 0 : minNumberSize;
    numbers->EveryColorFindable = legibleNumberSize > 0;
    numbers->Padding = numberPadding;
    numbers->raycastTarget = false;
    colorNumbersText_ = numbers->ref<ColorNumbersText>();
}

void PictureArea::lateUpdate() {
    // While fingers pinch or a zoom animates, the cached picture is stretched
    // rather than drawn again at every step.
    engine::RasterCache* cache = pictureCache_.get();
    PictureScrollArea* scroll = pictureScrollArea.get();
    if (cache && scroll) cache->holdScale = scroll->isAnimating() || scroll->state() == PictureScrollArea::State::Pinch;
}

// Brings the area back to its empty state but keeps the objects, the subscriptions and the
// highlight texture for the next picture. It also lifts the touch lock that NotifyLevelCompleted
// sets. Each part is checked on its own, so this works before Initialize has built anything.
void PictureArea::Clear() {
    source_ = {};
    if (PictureCreator* creator = pictureCreator_.get()) creator->Clear();
    if (ColorNumbersText* numbers = colorNumbersText_.get()) {
        numbers->setEnabled(false);
        numbers->LevelData({});
    }
    if (PictureScrollArea* scroll = pictureScrollArea.get()) {
        scroll->DisableTouch = false;
        scroll->ResetObj();
    }
    if (engine::Object* container = pictureContainer_.get()) container->setActive(false);
}

// Clearing comes before the checks, so a source that is refused leaves an empty area rather than
// the previous picture. The order below matters: fit and zoom limits first, then the label
// threshold computed from them, then the drawing.
void PictureArea::Setup(PictureSource source, std::int32_t /*selectedColorIndex*/) {
    if (!initialized_) Initialize();
    Clear();
    PictureScrollArea* scroll = pictureScrollArea.get();
    engine::Object* container = pictureContainer_.get();
    PictureCreator* creator = pictureCreator_.get();
    const LevelFileData* data = source.data();
    if (!data || !scroll || !container || !creator || !scroll->Content()) return;
    if (data->imageWidth <= 0 || data->imageHeight <= 0) {
        engine::log::error("[PictureArea] Setup | the picture is {} x {} pixels.", data->imageWidth, data->imageHeight);
        return;
    }

    // The frame is the viewport less the padding; the content, around the
    // picture, is then sized to the picture's fitted frame.
    const Vec2 view = scroll->object().size();
    const Vec2 padding{2 * edgePadding, 2 * edgePadding};
    // The floor of 1 keeps the fit positive when the padding exceeds the view: 100 wide with 60 on
    // each side would give -20.
    const Vec2 frame{std::max(1.f, view.x - padding.x), std::max(1.f, view.y - padding.y)};
    container->rect().anchoredPosition = {0, 0};
    container->rect().localScale = {1, 1};

    const auto w = static_cast<float>(data->imageWidth), h = static_cast<float>(data->imageHeight);
    const float scale = fitScale(w, h, frame.x, frame.y);
    // The size stays in picture pixels and the fit goes into the scale; ScreenToPixel and
    // ZoomInOnRegion depend on this. A 1000 x 500 picture in a 540 x 540 view with edgePadding 20
    // has a 500 x 500 frame, so the scale is 0.5 and the content becomes 540 x 290.
    container->rect().sizeDelta = {w, h};
    container->rect().localScale = {scale, scale};
    scroll->Content()->rect().setSize(Vec2{w * scale, h * scale} + padding, view);
    scroll->setEnabled(true);
    scroll->SetCurrentZoom(1);
    // A picture enlarged to fit may get no zoom range at all, but never a
    // maximum below the minimum (that would mirror the picture).
    scroll->maxZoom = std::max(scroll->minZoom, maxZoomFor(maxScale, scale));

    if (ColorNumbersText* numbers = colorNumbersText_.get()) numbers->LevelData(source);
    // Needs the container's scale and the scroll area's maxZoom from above, since the threshold is
    // derived from both.
    UpdateColorNumbersText();
    if (ColorNumbersText* numbers = colorNumbersText_.get()) numbers->setEnabled(true);
    creator->Setup(source, highlightTexture());
    // Has to follow the creator's Setup, which resets the selection to -1.
    creator->SetSelectedColor(0);
    container->setActive(true);
    // Moved last because data and the calls above still read from source. Every early return
    // therefore leaves source_ empty.
    source_ = std::move(source);
}

// source_ is left alone, which is what lets RestoreSource go back to it later.
void PictureArea::ShowSource(const PictureSource& source) {
    PictureCreator* creator = pictureCreator_.get();
    if (!creator || source_.empty()) return;
    creator->Setup(source, highlightTexture());
}

void PictureArea::RestoreSource() { ShowSource(source_); }

// A null level becomes an empty source, which the other Setup turns into a cleared area.
void PictureArea::Setup(const std::shared_ptr<LevelData>& levelData, std::int32_t selectedColorIndex) {
    Setup(levelData ? pictureSourceOf(levelData) : PictureSource{}, selectedColorIndex);
}

void PictureArea::UpdateColorNumbersText() {
    PictureScrollArea* scroll = pictureScrollArea.get();
    if (!scroll) return;
    auto threshold = [&](float zoomedOut, float zoomedIn) {
        return numberThreshold(scroll->CurrentZoom(), scroll->MinZoom(), scroll->MaxZoom(), numberStartAppearing,
                               numberEndAppearing, zoomedOut, zoomedIn);
    };
    // Computed in picture pixels first; this value stands unless a legible screen size is set.
    minSizeToShow_ = threshold(maxNumberSize, minNumberSize);
    if (legibleNumberSize > 0) {
        const float onScreen = threshold(legibleNumberSize,
                                         legibleNumberSizeZoomedIn > 0 ? legibleNumberSizeZoomedIn : legibleNumberSize);
        const float perPixel = ScreenPixelsPerPicturePixel();
        // At 0.5 screen pixels per picture pixel, a legible size of 24 needs 48 picture pixels.
        // When the scale is 0 the screen size is used as it is, which avoids dividing by zero.
        minSizeToShow_ = perPixel > 0 ? onScreen / perPixel : onScreen;
    }
    if (ColorNumbersText* numbers = colorNumbersText_.get()) numbers->MinSizeToShow(minSizeToShow_);
    OnNumberThresholdChanged.notify(minSizeToShow_);
}

void PictureArea::OnPictureAreaZoomed(Vec2) { UpdateColorNumbersText(); }

// For changes that may touch the whole picture. The threshold itself has not changed, but its
// listeners are notified all the same, so they hear of colouring as well as of zooming.
void PictureArea::NotifyRegionColored() {
    if (PictureCreator* creator = pictureCreator_.get()) creator->SetAllDirty();
    if (ColorNumbersText* numbers = colorNumbersText_.get()) numbers->markDirty();
    OnNumberThresholdChanged.notify(minSizeToShow_);
}

// The cheaper form for a single region: the creator refreshes that region alone, while the labels
// are still marked dirty as a whole.
void PictureArea::NotifyRegionColored(std::int32_t regionId) {
    if (PictureCreator* creator = pictureCreator_.get()) creator->SetRegionDirty(regionId);
    if (ColorNumbersText* numbers = colorNumbersText_.get()) numbers->markDirty();
    OnNumberThresholdChanged.notify(minSizeToShow_);
}

float PictureArea::completionPanelCover() const {
    const engine::Object* panel = completionPanel.get();
    const PictureScrollArea* scroll = pictureScrollArea.get();
    if (!panel || !scroll) return 0;
    // The panel's top edge, in the viewport's own space.
    const engine::Object& view = scroll->object();
    // Screen y runs down, so the smaller y of these bounds is the panel's top edge; local y runs
    // up. In a view spanning -400 to 400, a panel top at -150 covers 250 units. The clamp gives 0
    // for a panel below the view and the full height for one reaching above it.
    const engine::Rect onScreen = engine::screenBounds(panel->localToScreen(), panel->localRect());
    Vec2 top;
    if (!view.screenToLocal({onScreen.center().x, onScreen.y}, top)) return 0;
    const engine::Rect rect = view.localRect();
    return std::clamp(top.y - rect.y, 0.f, rect.height);
}

void PictureArea::NotifyLevelCompleted() {
    PictureScrollArea* scroll = pictureScrollArea.get();
    if (!scroll) return;
    // Out to the fit, or further when the completion panel leaves less room,
    // centred in the room it leaves.
    float zoom = scroll->MinZoom();
    const float cover = completionPanelCover();
    engine::Object* content = scroll->Content();
    if (cover > 0 && content) {
        // The content's size includes the padding, so the margins survive the zoom. With a 600 x
        // 800 view, 200 covered and 600 x 750 content, the zoom is min(1, 1, 600 / 750) = 0.8.
        const Vec2 view = scroll->object().size();
        const Vec2 footprint = content->size();
        if (footprint.x > 0 && footprint.y > 0)
            zoom = std::min({zoom, view.x / footprint.x, (view.y - cover) / footprint.y});
    }
    scroll->bottomInset = cover;
    // The centre of the free part lies half the cover above the view's centre: 100 units when 200
    // are covered. Touch then stays locked until Clear.
    scroll->ZoomTo(0, cover / 2, zoom);
    scroll->DisableTouch = true;
}

void PictureArea::ZoomInOnRegion(const Region& region) {
    PictureScrollArea* scroll = pictureScrollArea.get();
    engine::Object* container = pictureContainer_.get();
    if (!scroll || !container) return;
    const Vec2 size = container->size();
    const Vec2 s = container->rect().localScale;
    const float m = scroll->MaxZoom();
    // The number's distance from the picture's centre is converted by the fit and the target zoom,
    // and negated because the content moves the opposite way. For numberX 700 in a picture 1000
    // wide, fit 0.5 and zoom 3, x is -(200 * 0.5 * 3) = -300, which brings the number to the
    // middle.
    scroll->ZoomTo(-(static_cast<float>(region.numberX) - size.x / 2) * s.x * m,
                   -(static_cast<float>(region.numberY) - size.y / 2) * s.y * m, m);
}

// Taps beside the picture are dropped here. The listener is tested first because calling an empty
// std::function throws.
void PictureArea::OnPictureAreaClicked(Vec2 screenPosition) {
    std::int32_t x = 0, y = 0;
    if (!ScreenToPixel(screenPosition, x, y)) return;
    if (OnPixelClicked) OnPixelClicked(x, y);
}

bool PictureArea::ScreenToPixel(Vec2 screenPosition, std::int32_t& pixelX, std::int32_t& pixelY) const {
    engine::Object* container = pictureContainer_.get();
    if (!container || !container->activeInHierarchy()) return false;
    Vec2 local;
    if (!container->screenToLocal(screenPosition, local)) return false;
    const engine::Rect rect = container->localRect();
    const Vec2 pixel = local - rect.min();  // origin at the picture's bottom-left corner
    // Tested before the casts, which truncate toward zero and would turn -0.4 into pixel 0. The
    // upper edge is excluded: in a width of 100, 99.9 is pixel 99 and 100 is off the picture.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= rect.width || pixel.y >= rect.height) return false;
    pixelX = static_cast<std::int32_t>(pixel.x);
    pixelY = static_cast<std::int32_t>(pixel.y);
    return true;
}

float PictureArea::ScreenPixelsPerPicturePixel() const {
    const engine::Object* container = pictureContainer_.get();
    if (!container) return 0;
    // The determinant is the factor by which areas grow, so its root is the length factor: 4 gives
    // 2. abs is needed because a flip between y up and y down makes it negative.
    return std::sqrt(std::abs(container->localToScreen().determinant()));
}

bool PictureArea::PictureScreenBounds(engine::Rect& bounds) const {
    const engine::Object* container = pictureContainer_.get();
    if (!container || !container->activeInHierarchy()) return false;
    bounds = engine::screenBounds(container->localToScreen(), container->localRect());
    return true;
}

// Unlike ScreenToPixel it does no range check, so points outside the picture are converted too.
bool PictureArea::PixelToScreen(Vec2 picturePoint, Vec2& screenPosition) const {
    engine::Object* container = pictureContainer_.get();
    if (!container || !container->activeInHierarchy()) return false;
    screenPosition = container->localToScreen().apply(container->localRect().min() + picturePoint);
    return true;
}

}  // namespace coloring
