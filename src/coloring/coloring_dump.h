// The "coloring" section of the automation dump, read by end-to-end scripts:
//
//   {"screen": "game", "popups": ["level_selected"], "level": "cat", "loading": false, "importing": false,
//    "selectedColor": 0,
//    "currency": {"hints": 3, "coins": 10},
//    "progress": {"cat": {"colored": [12, 3], "completed": false}},
//    "unlocked": ["owl"], "awarded": [],
//    "categories": [{"name": "Animals", "levels": ["cat", "dog"]}, {"name": "My Photos", "levels": ["photo-1"]}],
//    "categoryItems": [{"index": 0, "name": "All", "selected": true, "screen": [80, 300]}],
//    "levelItems": [{"level": "cat", "screen": [280, 560], "loading": false, "completed": false,
//                    "played": true, "locked": false}],
//    "palette": [], "hintButton": [980, 1640], "zoom": 1,
//    "regions": [{"id": 0, "color": 1, "colored": false, "screen": [540, 960]}]}
//
// "screen" and "level" are null when there is none; "popups" lists the open
// popups bottom first. "regions" describes the active level while its data is
// loaded: a region's "screen" is a window pixel whose tap paints that region
// (its label when the hit test gives the label's pixel to it, else another of
// its pixels), or null when none of them is on the picture view. "levelItems"
// lists the level cells the grids show, with their badges; "categoryItems"
// the library's tabs ("All" first). "hintButton" is where a tap reaches the
// game screen's hint button (null when it does not show); "zoom" the picture
// view's content scale (null without one). "importing" is true while a picture is
// being imported into My Photos. Main thread.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/math.h"

namespace coloring {

class GameManager;
class PictureArea;
struct Region;

void describeColoring(nlohmann::json& out);

// A whole window pixel inside the picture view whose tap the picture area
// turns into a pixel that the game manager's hit test gives to `region`.
std::optional<engine::Vec2> regionTapPoint(const PictureArea& area, const GameManager& game, const Region& region);

}  // namespace coloring
