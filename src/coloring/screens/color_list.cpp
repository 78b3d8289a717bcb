/*
 * Keeps the row of colour buttons in step with the active level and decides when a finished colour
 * brings an ad break. Setup refills the row from a pool, with button i standing for colour i, so
 * one index serves the level's colours, the buttons and the selection. CheckCompleted then hides
 * finished colours and moves the selection along the same path as a tap, through
 * OnColorListItemClicked. The finished-colour counter lives in GameInfo and is shared beyond this
 * list.
 */
#include "coloring/screens/color_list.h"

#include "coloring/game_manager.h"
#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/popups/popup_manager.h"

namespace coloring {
namespace {

using core::GameInfo;

std::shared_ptr<LevelData> activeLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->ActiveLevelData() : nullptr;
}

}  // namespace

void ColorList::visitFields(engine::FieldVisitor& v) {
    v.field("colorListContainer", colorListContainer);
    v.field("colorListItemPrefab", colorListItemPrefab);
}

void ColorList::Initialize() {
    if (initialized_) return;
    engine::Object* container = colorListContainer.get();
    // On failure initialized_ stays false, so a later Setup tries again.
    if (!container || !colorListItemPrefab) {
        engine::log::error("[ColorList] Initialize | the colour list container or the item template is missing.");
        return;
    }
    colorListItemPool_ = Quillon::ObjectPool(colorListItemPrefab, 1, container);
    colorListItems_.clear();
    initialized_ = true;
}

ColorListItem* ColorList::item(std::size_t index) const {
    // Null stands for both an index past the end and a button destroyed meanwhile, so callers test
    // the result.
    return index < colorListItems_.size() ? colorListItems_[index].get() : nullptr;
}

void ColorList::Clear() {
    for (const auto& r : colorListItems_)
        if (ColorListItem* listItem = r.get()) Quillon::ObjectPool::ReturnObjectToPool(listItem->object());
    colorListItems_.clear();
}

void ColorList::Setup(std::int32_t selectedColorIndex) {
    // Clearing comes before the level is looked up, so the palette ends up empty when there is no
    // data to show.
    Clear();
    const std::shared_ptr<LevelData> level = activeLevel();
    // Held for the loop: the parsed file may be released while buttons are made.
    const std::shared_ptr<const LevelFileData> data = level ? level->LevelFileData() : nullptr;
    if (!data) return;
    Initialize();
    engine::Object* container = colorListContainer.get();
    if (!initialized_ || !container) return;

    GameInfo::SetAdBreakColorModNumber(static_cast<int>(data->colors.size()));
    // The buttons' callbacks hold this handle instead of a raw pointer, so a click after the list
    // is destroyed does nothing.
    engine::Ref<ColorList> self = ref<ColorList>();
    for (std::size_t i = 0; i < data->colors.size(); ++i) {
        auto* listItem = colorListItemPool_.GetObject<ColorListItem>(*container);
        if (!listItem) {
            engine::log::error("[ColorList] Setup | the item template makes no ColorListItem.");
            break;
        }
        const auto index = static_cast<std::int32_t>(i);
        listItem->object().setSiblingIndex(index);  // position i shows colour i
        colorListItems_.push_back(listItem->ref<ColorListItem>());
        const LevelColor& c = data->colors[i];
        listItem->Setup({c.r, c.g, c.b, c.a}, index + 1);
        listItem->SetSelected(index == selectedColorIndex);
        // The button must already be in colorListItems_, because CheckCompleted ignores an index
        // past its end.
        CheckCompleted(index, false);
        listItem->Index = index;
        listItem->OnListItemClicked = [self](int clicked, const std::any& itemData) {
            if (ColorList* list = self.get()) list->OnColorListItemClicked(clicked, itemData);
        };
    }
    // Set before the check below, which compares against it to find out whether the selection
    // really moves and which button to unmark.
    SelectedColorIndex = selectedColorIndex;
    // When colour 0 is finished already, this moves the selection to the first colour still to paint.
    CheckCompleted(0, true);
}

void ColorList::CheckCompleted(std::int32_t colorIndex, bool kontrolYapilsin) {
    const std::shared_ptr<LevelData> level = activeLevel();
    if (!level || colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colorListItems_.size() ||
        !level->IsColorComplete(colorIndex))
        return;
    if (ColorListItem* finished = item(static_cast<std::size_t>(colorIndex))) finished->SetCompleted();
    // A reference, so the changes below go straight into GameInfo's counter.
    int& counter = GameInfo::FinishedColorCounter();
    if (!kontrolYapilsin) {
        --counter;
        return;
    }

    const std::size_t count = colorListItems_.size();
    bool selected = false;
    // Forward: the next colour still shown. Its first step meets the colour
    // just hidden and counts it, once per colour index.
    for (std::size_t j = static_cast<std::size_t>(colorIndex); j < count && !selected; ++j) {
        ColorListItem* candidate = item(j);
        if (candidate && candidate->RenkGoruntuleniyormu()) {
            SelectItem(j);
            selected = true;
        } else if (lastColorIndex_ != colorIndex) {
            // Example: colour 2 was just finished and 3 is hidden already. Step 2 raises the
            // counter and stores 2 in lastColorIndex_, step 3 finds 2 stored and adds nothing, and
            // step 4 selects colour 4. A repeated check of colour 2 adds nothing either.
            ++counter;
            lastColorIndex_ = colorIndex;
        }
    }
    // Backward: nothing is left after it, so the nearest colour before it.
    for (std::size_t j = static_cast<std::size_t>(colorIndex) + 1; j-- > 0 && !selected;) {
        // After finishing colour 4, j runs 4, 3, 2, 1, 0. The loop head tests j before
        // decrementing it, so the body never sees the unsigned index wrapped round.
        ColorListItem* candidate = item(j);
        if (candidate && candidate->RenkGoruntuleniyormu()) {
            SelectItem(j);
            selected = true;
        }
    }
    CheckAdBreak(colorIndex);
}

void ColorList::SelectItem(std::size_t index) {
    // As if the player had tapped it.
    if (ColorListItem* target = item(index)) OnColorListItemClicked(target->Index, target->Data);
}

void ColorList::OnColorListItemClicked(int index, const std::any&) {
    // Choosing the current colour again notifies nobody.
    if (index == SelectedColorIndex) return;
    // A negative index turns into a huge one in the cast, and item() answers null for it.
    if (ColorListItem* old = item(static_cast<std::size_t>(SelectedColorIndex))) old->SetSelected(false);
    if (ColorListItem* now = item(static_cast<std::size_t>(index))) now->SetSelected(true);
    SelectedColorIndex = index;
    // Listeners are told last, so they already read the new SelectedColorIndex.
    OnColorSelected.notify(index);
}

// With an interval of 3, a counter of 6 is due because 6 % 3 is 0, but only until
// LastFinishedControl holds 6 as well; 7 is not due. Excluding colour 0 also keeps the check at
// the end of Setup from bringing an ad.
bool ColorList::IsAdBreakDue(std::int32_t colorIndex) {
    const int counter = GameInfo::FinishedColorCounter();
    const int every = GameInfo::AdBreakColorModNumber();
    // An interval of 0 would divide by zero; it never comes from the colour-count bands.
    return colorIndex != 0 && !GameInfo::levelCompleted() && counter != 0 && every != 0 && counter % every == 0 &&
           GameInfo::LastFinishedControl() != counter && GameInfo::interstitial().canShowAd() &&
           GameInfo::rewardedAd().canShowAd();
}

void ColorList::CheckAdBreak(std::int32_t colorIndex) {
    if (!IsAdBreakDue(colorIndex)) return;
    // Recorded before the popup is shown, so further checks at the same counter value don't ask
    // for a second break.
    GameInfo::LastFinishedControl() = GameInfo::FinishedColorCounter();
    engine::Object* holder = engine::Runtime::current().find(kPopupManagerObject);
    if (auto* popups = holder ? holder->getComponent<Quillon::PopupManager>() : nullptr) popups->Show(kAdBreakPopupId);
}

}  // namespace coloring
