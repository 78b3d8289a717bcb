// ColorList: the palette of the game screen, one button per colour of the
// active level, numbered from 1. The selected colour is marked; a colour whose
// regions are all painted disappears from the row, the selection then moves
// on to the next colour still to paint, and the ad pacing gets its chance of
// an ad break.
//
//   { "type": "ColorList", "colorListContainer": "Palette/Content",
//     "colorListItemPrefab": {"ref": "Templates/ColorListItem"} }
//
//   palette->Initialize();                                  // once
//   palette->OnColorSelected.add([](int colorIndex) { ... });
//   palette->Setup(0);                                      // a level finished loading
//   palette->CheckCompleted(palette->SelectedColorIndex, true);   // after every painted region
//   palette->Clear();                                       // the next level starts loading
//
// The finished-colour counter and the ad-break interval are GameInfo's
// (FinishedColorCounter, LastFinishedControl, AdBreakColorModNumber); the ad
// break opens the popup "adsBreakPopup" of the object "PopupManager".
// Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "coloring/screens/color_list_item.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "framework/lists/object_pool.h"
#include "platform/support/listener_list.h"

namespace coloring {

class ColorList : public engine::Behaviour {
public:
    // lastColorIndex before any colour was counted as finished.
    static constexpr int kNoLastColorIndex = 10000;
    static constexpr const char* kAdBreakPopupId = "adsBreakPopup";
    static constexpr const char* kPopupManagerObject = "PopupManager";

    engine::Ref<engine::Object> colorListContainer;
    engine::TemplateRef colorListItemPrefab;

    std::int32_t SelectedColorIndex = 0;
    platform::ListenerList<std::int32_t> OnColorSelected;

    void visitFields(engine::FieldVisitor& v) override;

    // Makes the button pool (one button to start with) and the empty list; later calls do nothing.
    void Initialize();
    // Fills the palette for the game manager's active level and selects
    // selectedColorIndex, or the first colour still to paint when colour 0 is finished.
    void Setup(std::int32_t selectedColorIndex);
    // Returns every button to the pool.
    void Clear();
    // Marks a finished colour. With checking on, the selection moves to the
    // next colour still to paint (or the nearest one before it) and the ad-break
    // rule runs; with it off (the palette's own setup), the colour is taken off
    // the finished-colour counter.
    void CheckCompleted(std::int32_t colorIndex, bool kontrolYapilsin = false);
    void OnColorListItemClicked(int index, const std::any& data);

    // Whether finishing colour c brings an ad break now (the counters, the
    // level state and both full-screen ads ready).
    static bool IsAdBreakDue(std::int32_t colorIndex);

    const std::vector<engine::Ref<ColorListItem>>& colorListItems() const { return colorListItems_; }
    int lastColorIndex() const { return lastColorIndex_; }

private:
    ColorListItem* item(std::size_t index) const;
    void SelectItem(std::size_t index);
    void CheckAdBreak(std::int32_t colorIndex);

    bool initialized_ = false;
    Quillon::ObjectPool colorListItemPool_;
    std::vector<engine::Ref<ColorListItem>> colorListItems_;
    int lastColorIndex_ = kNoLastColorIndex;
};

}  // namespace coloring
