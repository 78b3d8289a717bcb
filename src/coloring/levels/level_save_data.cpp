/*
 * Turns one picture's progress into saved values and back, with the painted regions held as a
 * single text so that their order survives; loading adds to whatever the record already holds, and
 * ids can be checked against the picture's real region count afterwards.
 */
#include "coloring/levels/level_save_data.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace coloring {

Quillon::SaveMap LevelSaveData::ToJson() const {
    std::string regions;
    for (std::int32_t id : coloredRegions) {
        if (!regions.empty()) regions += ';';
        regions += std::to_string(id);
    }
    return Quillon::SaveMap{{"colored_regions", std::move(regions)}, {"is_completed", isCompleted}};
}

void LevelSaveData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return;
    if (auto it = json.find("colored_regions"); it != json.end() && it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        std::string_view rest = text;
        while (true) {
            const auto separator = rest.find(';');
            // When no separator is left, substr takes the whole rest, so the last id is read
            // before the loop ends.
            const std::string_view piece = rest.substr(0, separator);
            std::int32_t id = 0;
            auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
            // The number must fill the piece: "12;7a;40" adds 12 and 40, and an empty text adds
            // nothing.
            if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size()) coloredRegions.insert(id);
            if (separator == std::string_view::npos) break;
            rest.remove_prefix(separator + 1);
        }
    }
    if (auto it = json.find("is_completed"); it != json.end() && it->is_boolean()) isCompleted = it->get<bool>();
}

std::size_t LevelSaveData::DropRegionsOutside(std::size_t regionCount) {
    // With a count of 3, ids 0 to 2 stay, while -1 and 3 go.
    return coloredRegions.eraseIf(
        [regionCount](std::int32_t id) { return id < 0 || static_cast<std::size_t>(id) >= regionCount; });
}

}  // namespace coloring
