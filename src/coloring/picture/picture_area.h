// PictureArea: the picture being coloured inside the pan-and-zoom view. It
// builds "picture_container" (the picture's frame, with an optional border)
// under the scroll area's content and a PictureCreator inside it, fits the
// picture to the content, turns taps into picture pixels (origin bottom-left,
// y up) and reports them, zooms to a region's number for a hint and zooms out
// and locks touch when the picture is finished.
//
//   area->Initialize();                                   // once
//   area->OnPixelClicked = [](int x, int y) { ... };      // replaces any previous listener
//   area->Setup(source);                                  // a level finished loading
//   area->Setup(game->ActiveLevelData(), 0);              // the same for a level record and its progress
//   area->NotifyRegionColored(regionId);                  // after a region was painted
//   area->ShowSource(replay.Over(area->Source()));        // the same picture, coloured by someone else
//   area->RestoreSource();                                // back to the source given to Setup
//
// The number labels ("color_numbers_text", drawn over the picture) show the
// level given to Setup; their size threshold follows the zoom: MinSizeToShow()
// and OnNumberThresholdChanged. The threshold runs from maxNumberSize (zoomed
// out) to minNumberSize (zoomed in), in picture pixels; with legibleNumberSize
// set it runs between two sizes on the screen instead (window pixels, turned
// into picture pixels through the canvas, the fit and the zoom, so it means the
// same at any screen size), labels are never enlarged past their region's
// room, and every colour still to paint keeps at least one label.
//
// The fit: the picture fills the viewport less edgePadding on each side
// (enlarged at most 2.05 times), centred; the scroll area's content is sized
// to that frame, so the picture cannot be dragged away from a side it does not
// overflow. When the picture is finished it zooms out into the part of the
// viewport that completionPanel leaves free.
//
// The picture meshes are drawn from cached tiles (a RasterCache on
// "picture_creator"): panning moves the tiles, a pinch, wheel or animated
// zoom stretches them and the picture is rasterised again once the zoom has
// settled. The number labels are drawn directly.
//
// ScreenToPixel is the tap's conversion; PixelToScreen its inverse, for
// whoever needs to know where a picture pixel shows (a script's tap point).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "coloring/levels/level_data.h"
#include "coloring/picture/color_numbers_text.h"
#include "coloring/picture/picture_creator.h"
#include "coloring/picture/picture_scroll_area.h"
#include "coloring/picture/picture_source.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "platform/support/listener_list.h"

namespace engine {
class RasterCache;
class Texture;
}  // namespace engine

namespace coloring {

class PictureArea : public engine::Behaviour {
public:
    engine::ComponentRef<PictureScrollArea> pictureScrollArea;
    float edgePadding = 0;
    float maxScale = 1;
    // Resource path of the highlight pattern; empty or missing: a generated diagonal stripe.
    std::string regionBackground;
    float borderSize = 1;
    engine::Color borderColor = engine::Color::white();
    std::string numberTextFont;
    engine::Color numberTextColor = engine::Color::white();
    float maxNumberSize = 100;
    float minNumberSize = 10;
    float digitSpacing = 0;
    float numberPadding = 0;
    float numberStartAppearing = 1;
    float numberEndAppearing = 0;
    // Window pixels; 0 leaves the threshold in picture pixels (above).
    float legibleNumberSize = 0;                  // the threshold zoomed out
    float legibleNumberSizeZoomedIn = 0;          // the threshold at the maximum zoom; 0: legibleNumberSize
    engine::Ref<engine::Object> completionPanel;  // lies over the view's bottom once the picture is finished

    std::function<void(std::int32_t pixelX, std::int32_t pixelY)> OnPixelClicked;
    platform::ListenerList<float> OnNumberThresholdChanged;

    void visitFields(engine::FieldVisitor& v) override;
    void lateUpdate() override;

    void Initialize();
    // Shows a level; with an empty source (no active level) the area stays cleared.
    void Setup(PictureSource source, std::int32_t selectedColorIndex = 0);
    // The level's parsed data and its progress; an empty level clears the area.
    void Setup(const std::shared_ptr<LevelData>& levelData, std::int32_t selectedColorIndex);
    void Clear();
    // Draws the shown picture from another source over the same level (its
    // own colouring query), leaving the view, the number labels and the
    // source given to Setup as they are. The picture's selection is reset to
    // none; whoever restores the source selects again. Nothing when no
    // picture is shown.
    void ShowSource(const PictureSource& source);
    void RestoreSource();
    // The source given to the last Setup; empty once cleared.
    const PictureSource& Source() const { return source_; }
    void UpdateColorNumbersText();
    void NotifyRegionColored();
    void NotifyRegionColored(std::int32_t regionId);
    void NotifyLevelCompleted();
    void ZoomInOnRegion(const Region& region);
    void OnPictureAreaClicked(engine::Vec2 screenPosition);

    // The picture pixel (origin bottom-left, y up) under a screen position;
    // false when the picture is not shown or the position is off it.
    bool ScreenToPixel(engine::Vec2 screenPosition, std::int32_t& pixelX, std::int32_t& pixelY) const;
    // Where a point of the picture (in pixels, origin bottom-left; a pixel's
    // centre is x + 0.5, y + 0.5) is on the screen; false when the picture is
    // not shown.
    bool PixelToScreen(engine::Vec2 picturePoint, engine::Vec2& screenPosition) const;

    // Screen pixels per picture pixel as the picture shows now; 0 when not shown.
    float ScreenPixelsPerPicturePixel() const;
    // The picture's bounds on the screen (window pixels, y down); false when not shown.
    bool PictureScreenBounds(engine::Rect& bounds) const;

    // The fit of a w x h picture into a cw x ch frame: shrink to fit, or, when
    // it fits already, enlarge up to 2.05 times but never past the frame.
    static float fitScale(float w, float h, float cw, float ch);
    // The maximum zoom for a picture shown at `scale`.
    static float maxZoomFor(float maxScale, float scale);
    // The number label threshold at zoom z within [minZoom, maxZoom].
    static float numberThreshold(float z, float minZoom, float maxZoom, float startAppearing, float endAppearing,
                                 float maxNumberSize, float minNumberSize);

    engine::Object* pictureContainer() const { return pictureContainer_.get(); }
    PictureCreator* pictureCreator() const { return pictureCreator_.get(); }
    ColorNumbersText* colorNumbersText() const { return colorNumbersText_.get(); }
    engine::RasterCache* pictureCache() const { return pictureCache_.get(); }
    float MinSizeToShow() const { return minSizeToShow_; }
    bool isInitialized() const { return initialized_; }

private:
    std::shared_ptr<engine::Texture> highlightTexture();
    void CreatePictureObjects();
    void OnPictureAreaZoomed(engine::Vec2 scale);
    // Canvas units of the viewport's bottom that the completion panel covers.
    float completionPanelCover() const;

    bool initialized_ = false;
    engine::Ref<engine::Object> pictureContainer_;
    engine::Ref<PictureCreator> pictureCreator_;
    engine::Ref<ColorNumbersText> colorNumbersText_;
    engine::Ref<engine::RasterCache> pictureCache_;
    std::shared_ptr<engine::Texture> highlight_;
    PictureSource source_;
    float minSizeToShow_ = 0;
    platform::Subscription clickSub_, zoomSub_;
};

}  // namespace coloring
