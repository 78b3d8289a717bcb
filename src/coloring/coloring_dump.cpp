/*
 * Builds the coloring section of the automation dump by reading the live managers and the scene at
 * the moment of the call. describeColoring starts a fresh object, writes the plain state itself
 * and hands the object to the describe helpers, which add their own keys. A manager or scene part
 * that is absent shows as null, an empty array or a default, so a script finds the same top-level
 * keys in every state. Tap positions are found by running candidate window pixels through the
 * picture's conversion and hit test, not by geometry alone.
 */
#include "coloring/coloring_dump.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "coloring/game_manager.h"
#include "coloring/level_format/number_label_geometry.h"
#include "coloring/levels/level_data.h"
#include "coloring/native/photo_import_state.h"
#include "coloring/picture/color_numbers_text.h"
#include "coloring/picture/picture_area.h"
#include "coloring/screens/category_list_item.h"
#include "coloring/screens/color_list.h"
#include "coloring/screens/color_list_item.h"
#include "coloring/screens/hint_button.h"
#include "coloring/screens/level_list_item.h"
#include "coloring/screens/library_screen.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_bounds.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/screen_manager.h"

namespace coloring {
namespace {

using engine::Rect;
using engine::Vec2;

// Screen tests a region's search may make before it gives up on a region
// that shows as no more than scattered slivers.
constexpr int kMaxScreenProbes = 200000;

template <class T>
T* liveManager() {
    // Exists is asked first, so a missing manager gives null without Instance being called.
    return T::Exists() ? T::Instance() : nullptr;
}

// Whether the hit test gives the pixel to this region (and not an earlier one).
bool IsPixelInRegionFirst(const GameManager& game, const Region& region, std::int32_t x, std::int32_t y) {
    // Both tests are needed: where regions overlap, a pixel can lie in this region's shape while
    // GetRegionAt gives it to another, and a tap there would paint the other one.
    return GameManager::IsPixelInRegion(region, x, y) && game.GetRegionAt(x, y) == &region;
}

// Without an overlap the size is clamped to zero rather than going negative: x from 0 to 100
// against x from 150 to 200 gives x0 150, x1 100 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The part of the window where a tap reaches the picture view.
Rect tapArea(const PictureArea& area) {
    // Without a runtime the window is empty, so the result is empty too and regionTapPoint finds
    // nothing.
    auto* rt = engine::Runtime::currentOrNull();
    const Vec2 window = rt ? rt->screenSize() : Vec2{};
    Rect clip{0, 0, window.x, window.y};
    if (PictureScrollArea* scroll = area.pictureScrollArea.get()) {
        const engine::Object& view = scroll->object();
        clip = intersect(clip, engine::screenBounds(view.localToScreen(), view.localRect()));
    }
    return clip;
}

// A rectangle as [x0, y0, x1, y1] in window pixels.
nlohmann::json corners(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// Where each drawn number label shows: its centre and the side of its square, in window pixels.
std::map<std::int32_t, nlohmann::json> labelsOnScreen(const PictureArea& area) {
    // Keyed by region id so that describeRegions can look labels up. Hidden or disabled numbers
    // give an empty map, and the regions then report a null label.
    std::map<std::int32_t, nlohmann::json> labels;
    const ColorNumbersText* numbers = area.colorNumbersText();
    if (!numbers || !numbers->enabled() || !numbers->object().activeInHierarchy()) return labels;
    const float perPixel = area.ScreenPixelsPerPicturePixel();
    for (const NumberLabel& label : numbers->Labels()) {
        Vec2 centre;
        if (!area.PixelToScreen({label.x, label.y}, centre)) continue;
        // Label sizes are in picture pixels: a size of 20 at 1.5 window pixels per picture pixel
        // is reported as a height of 30.
        labels[label.regionId] = {{"screen", {centre.x, centre.y}}, {"height", label.size * perPixel}};
    }
    return labels;
}

// Writes one entry per region of the active level. The array is created before the early return,
// so it is there, and empty, while the level's data is not loaded.
void describeRegions(nlohmann::json& out, GameManager& game) {
    out["regions"] = nlohmann::json::array();
    const auto& level = game.ActiveLevelData();
    const LevelFileData* data = level ? level->LevelFileData().get() : nullptr;
    if (!data) return;
    const auto record = level->LevelSaveData();
    auto* rt = engine::Runtime::currentOrNull();
    PictureArea* area = rt ? rt->findComponent<PictureArea>() : nullptr;
    const auto labels = area ? labelsOnScreen(*area) : std::map<std::int32_t, nlohmann::json>{};
    for (const Region& region : data->regions) {
        nlohmann::json screen = nullptr;
        if (area)
            if (auto point = regionTapPoint(*area, game, region)) screen = {point->x, point->y};
        const auto label = labels.find(region.id);
        out["regions"].push_back({{"id", region.id},
                                  {"color", region.colorIndex},
                                  {"colored", record->coloredRegions.contains(region.id)},
                                  {"screen", screen},
                                  {"label", label == labels.end() ? nlohmann::json(nullptr) : label->second}});
    }
}

// The picture's bounds on the screen and the viewport's, in window pixels; null when not shown.
void describePictureView(nlohmann::json& out, const PictureArea* area) {
    Rect bounds;
    out["picture"] = area && area->PictureScreenBounds(bounds) ? nlohmann::json{{"screen", corners(bounds)}}
                                                               : nlohmann::json(nullptr);
    const PictureScrollArea* scroll = area ? area->pictureScrollArea.get() : nullptr;
    if (!scroll || !scroll->object().activeInHierarchy()) {
        out["view"] = nullptr;
        return;
    }
    const engine::Object& view = scroll->object();
    out["view"] = {{"screen", corners(engine::screenBounds(view.localToScreen(), view.localRect()))}};
}

// The centre of the part of an element that shows in the window (inside every
// masking ancestor), where a tap reaches it; null when none of it shows.
nlohmann::json visibleCentre(const engine::Object& element) {
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt || !element.activeInHierarchy()) return nullptr;
    const Vec2 window = rt->screenSize();
    Rect shown = intersect({0, 0, window.x, window.y},
                           engine::screenBounds(element.localToScreen(), element.localRect()));
    // The walk starts at the parent, so a mask on the element itself does not count. Nested masks
    // are applied one after another, each shrinking what the previous ones left.
    for (const engine::Object* up = element.parent(); up; up = up->parent())
        if (up->getComponent<engine::RectMask>())
            shown = intersect(shown, engine::screenBounds(up->localToScreen(), up->localRect()));
    // Less than one pixel in either direction counts as not showing, so a cell scrolled out of its
    // list gives null.
    if (shown.width < 1 || shown.height < 1) return nullptr;
    const Vec2 c = shown.center();
    return {std::floor(c.x), std::floor(c.y)};
}

// Also replaces the selectedColor default that describeColoring wrote, so it has to run after that
// line; without a palette the default stays.
void describePalette(nlohmann::json& out) {
    out["palette"] = nlohmann::json::array();
    auto* rt = engine::Runtime::currentOrNull();
    ColorList* palette = rt ? rt->findComponent<ColorList>() : nullptr;
    if (!palette) return;
    out["selectedColor"] = palette->SelectedColorIndex;
    for (const auto& ref : palette->colorListItems()) {
        const ColorListItem* item = ref.get();
        if (!item) continue;
        const engine::Object* done = item->completedObj.get();
        out["palette"].push_back({{"color", item->Index},
                                  {"screen", visibleCentre(item->object())},
                                  {"completed", done && done->activeSelf()}});
    }
}

// The level cells the grids show now, in scene order, with their badges and
// where a tap reaches them.
void describeLevelItems(nlohmann::json& out) {
    out["levelItems"] = nlohmann::json::array();
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt) return;
    auto shows = [](const engine::Ref<engine::Object>& badge) { return badge && badge->activeInHierarchy(); };
    for (LevelListItem* item : rt->findComponents<LevelListItem>()) {
        if (!item->object().activeInHierarchy()) continue;
        out["levelItems"].push_back({{"level", item->LevelId()},
                                     {"screen", visibleCentre(item->object())},
                                     {"loading", item->IsLoading()},
                                     {"completed", shows(item->completedIndicator)},
                                     {"played", shows(item->playedIndicator)},
                                     {"locked", shows(item->lockedIndicator)}});
    }
}

// The catalog's categories with their level ids, and the library's tabs.
void describeCategories(nlohmann::json& out, GameManager* game) {
    out["categories"] = nlohmann::json::array();
    if (game)
        for (const CategoryData& category : game->Categories()) {
            nlohmann::json levels = nlohmann::json::array();
            for (const auto& level : category.levels)
                if (level) levels.push_back(level->Id());
            out["categories"].push_back({{"name", category.displayName}, {"levels", levels}});
        }
    out["categoryItems"] = nlohmann::json::array();
    auto* rt = engine::Runtime::currentOrNull();
    LibraryScreen* library = rt ? rt->findComponent<LibraryScreen>() : nullptr;
    if (!library) return;
    for (const auto& ref : library->ActiveCategoryListItems()) {
        const CategoryListItem* item = ref.get();
        if (!item) continue;
        const engine::Text* text = item->categoryText.get();
        out["categoryItems"].push_back({{"index", item->Index},
                                        {"name", text ? text->text : std::string()},
                                        {"selected", item->IsSelected()},
                                        {"screen", visibleCentre(item->object())}});
    }
}

}  // namespace

// Tries three searches and returns the first window pixel that passes reaches: the label's pixel,
// the triangle centres, then a scan of the region's rectangle on the screen. An empty result means
// that no tap point was found, either because the region is out of view or because the probe limit
// ended the search.
std::optional<Vec2> regionTapPoint(const PictureArea& area, const GameManager& game, const Region& region) {
    const Rect clip = tapArea(area);
    if (clip.width <= 0 || clip.height <= 0) return std::nullopt;
    int probes = 0;
    auto reaches = [&](Vec2 screen) {
        ++probes;
        if (!clip.contains(screen)) return false;
        std::int32_t x = 0, y = 0;
        // Converts the window pixel back to a picture pixel before the hit test, which catches
        // roundings that land on a neighbouring region.
        return area.ScreenToPixel(screen, x, y) && IsPixelInRegionFirst(game, region, x, y);
    };
    // A picture pixel's centre on the screen, rounded to a window pixel; when
    // the picture is shown smaller than the screen the neighbours may be needed.
    auto nearPixel = [&](std::int32_t px, std::int32_t py) -> std::optional<Vec2> {
        Vec2 centre;
        if (!area.PixelToScreen({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f}, centre))
            return std::nullopt;
        // The result must be a whole pixel, so the centre is rounded and the nine pixels around it
        // are tried, the rounded one first. A centre at 200.4, 99.7 starts at 200, 100 and goes on
        // with 199, 100 and 201, 100.
        const Vec2 rounded{std::round(centre.x), std::round(centre.y)};
        for (float dy : {0.f, -1.f, 1.f})
            for (float dx : {0.f, -1.f, 1.f})
                if (Vec2 s{rounded.x + dx, rounded.y + dy}; reaches(s)) return s;
        return std::nullopt;
    };

    if (IsPixelInRegionFirst(game, region, region.numberX, region.numberY))
        if (auto s = nearPixel(region.numberX, region.numberY)) return s;

    // The triangles' centres are the likeliest inner pixels of any shape.
    const auto& t = region.triangles;
    const auto& p = region.points;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // An index that is negative or beyond the points would read outside the array, so such a
        // triangle is skipped.
        if (std::max({t[i], t[i + 1], t[i + 2]}) >= static_cast<std::int32_t>(p.size()) ||
            std::min({t[i], t[i + 1], t[i + 2]}) < 0)
            continue;
        const LevelPoint &a = p[static_cast<std::size_t>(t[i])], &b = p[static_cast<std::size_t>(t[i + 1])],
                         &c = p[static_cast<std::size_t>(t[i + 2])];
        // Points are relative to the region's bounds: with minX 40 and corners at x 1, 4 and 9,
        // the mean is 4.67, floored to 4, which gives picture pixel 44.
        const auto px = region.bounds.minX + static_cast<std::int32_t>(std::floor((a.x + b.x + c.x) / 3));
        const auto py = region.bounds.minY + static_cast<std::int32_t>(std::floor((a.y + b.y + c.y) / 3));
        if (IsPixelInRegionFirst(game, region, px, py))
            if (auto s = nearPixel(px, py)) return s;
        // Checked between triangles, so the limit can be overshot by the nine probes of one
        // nearPixel call at most.
        if (probes > kMaxScreenProbes) return std::nullopt;
    }

    // Then every window pixel over the region's bounds, coarse to fine.
    const RegionBounds& b = region.bounds;
    Vec2 corners[4];
    // maxX and maxY are inclusive pixels, so their far edge is one further: a region covering only
    // pixel 10 spans 10 to 11.
    const Vec2 picture[4] = {{static_cast<float>(b.minX), static_cast<float>(b.minY)},
                             {static_cast<float>(b.maxX + 1), static_cast<float>(b.minY)},
                             {static_cast<float>(b.minX), static_cast<float>(b.maxY + 1)},
                             {static_cast<float>(b.maxX + 1), static_cast<float>(b.maxY + 1)}};
    for (int i = 0; i < 4; ++i)
        if (!area.PixelToScreen(picture[i], corners[i])) return std::nullopt;
    Rect onScreen{corners[0].x, corners[0].y, 0, 0};
    for (const Vec2& c : corners) {
        // The right and bottom edges are taken before x and y move, because width and height are
        // measured from them. The result encloses all four corners in whatever order they come.
        const float x1 = std::max(onScreen.x + onScreen.width, c.x), y1 = std::max(onScreen.y + onScreen.height, c.y);
        onScreen.x = std::min(onScreen.x, c.x);
        onScreen.y = std::min(onScreen.y, c.y);
        onScreen.width = x1 - onScreen.x;
        onScreen.height = y1 - onScreen.y;
    }
    const Rect scan = intersect(onScreen, clip);
    if (scan.width <= 0 || scan.height <= 0) return std::nullopt;
    // Rounding inwards keeps the whole pixels within the rectangle: 10.3 to 15.3 becomes 11 to 15.
    // A strip that holds no whole pixel gives x0 above x1, and the loops below do nothing.
    const int x0 = static_cast<int>(std::ceil(scan.x)), x1 = static_cast<int>(std::floor(scan.x + scan.width));
    const int y0 = static_cast<int>(std::ceil(scan.y)), y1 = static_cast<int>(std::floor(scan.y + scan.height));
    // The first step is the smallest power of two that is not below an eighth of the longer side:
    // for 100 pixels, 100 / 8 is 12 and the step grows 1, 2, 4, 8, 16.
    int step = 1;
    while (step < std::max(x1 - x0, y1 - y0) / 8) step *= 2;
    // Large regions tend to be hit in the coarse passes; halving down to 1 visits every pixel, so
    // thin ones are found too unless the limit comes first. At step 1 the halving gives 0 and ends
    // the loop.
    for (; step >= 1; step /= 2)
        for (int y = y0; y <= y1; y += step)
            for (int x = x0; x <= x1; x += step) {
                if (probes > kMaxScreenProbes) return std::nullopt;
                const Vec2 s{static_cast<float>(x), static_cast<float>(y)};
                if (reaches(s)) return s;
            }
    return std::nullopt;
}

void describeColoring(nlohmann::json& out) {
    out = nlohmann::json::object();
    auto* rt = engine::Runtime::currentOrNull();
    auto* screens = liveManager<Quillon::ScreenManager>();
    const std::string screenId = screens ? screens->CurrentScreenId() : std::string();
    out["screen"] = screenId.empty() ? nlohmann::json(nullptr) : nlohmann::json(screenId);

    out["popups"] = nlohmann::json::array();
    if (auto* popups = liveManager<Quillon::PopupManager>())
        for (const auto& open : popups->activePopups) {
            const Quillon::Popup* popup = open.get();
            if (!popup) continue;
            // The id is looked up by comparing popup pointers with popupInfos; an open popup that
            // has no entry there is left out.
            for (const auto& info : popups->popupInfos)
                if (info.popup.get() == popup) {
                    out["popups"].push_back(info.popupId);
                    break;
                }
        }

    GameManager* game = liveManager<GameManager>();
    // With nullptr as the other branch the conditional makes a shared_ptr of its own, which the
    // reference keeps alive to the end of the function.
    const auto& level = game ? game->ActiveLevelData() : nullptr;
    out["level"] = level ? nlohmann::json(level->Id()) : nlohmann::json(nullptr);
    out["loading"] = game && game->IsLevelLoading();
    out["importing"] = PhotoImportRunning();
    // The palette owns the selected colour; without one there is none.
    out["selectedColor"] = -1;  // set by describePalette when the scene has one

    out["currency"] = nlohmann::json::object();
    auto* currency = liveManager<Quillon::CurrencyManager>();
    for (const char* id : {"hints", "coins"}) out["currency"][id] = currency ? currency->GetAmount(id) : 0;

    out["progress"] = nlohmann::json::object();
    out["unlocked"] = nlohmann::json::array();
    out["awarded"] = nlohmann::json::array();
    if (game) {
        // Covers the levels in the played list; one that was unlocked but never painted appears
        // under unlocked, not here.
        for (const auto& [id, record] : game->PlayedLevelSaveDatas())
            out["progress"][id] = {
                {"colored", std::vector<std::int32_t>(record->coloredRegions.begin(), record->coloredRegions.end())},
                {"completed", record->isCompleted}};
        for (const auto& id : game->UnlockedLevels()) out["unlocked"].push_back(id);
        for (const auto& id : game->AwardedLevels()) out["awarded"].push_back(id);
    }
    describeCategories(out, game);
    describeLevelItems(out);
    describePalette(out);
    const HintButton* hint = rt ? rt->findComponent<HintButton>() : nullptr;
    out["hintButton"] = hint ? visibleCentre(hint->object()) : nlohmann::json(nullptr);
    PictureArea* area = rt ? rt->findComponent<PictureArea>() : nullptr;
    PictureScrollArea* view = area ? area->pictureScrollArea.get() : nullptr;
    out["zoom"] = view ? nlohmann::json(view->CurrentZoom()) : nlohmann::json(nullptr);
    describePictureView(out, area);
    if (game) describeRegions(out, *game);
    else out["regions"] = nlohmann::json::array();
}

}  // namespace coloring
