// The imported catalog levels as the app finds them: the descriptor and the
// level file through the app's resource lookup, the bytes through its reader.
#pragma once

#include <string>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_format/level_file_reader.h"
#include "engine/assets.h"
#include "engine/resources.h"
#include "tools/coloring_sources.h"

namespace coloring_test {

inline std::string levelPath(const CatalogPicture& p) { return "Levels/" + p.category + "/" + p.name; }

struct LoadedLevel {
    std::string descriptor;
    coloring::LevelFileData data;
    std::string error;  // empty when both files were found and parsed
};

inline LoadedLevel loadLevel(const CatalogPicture& p) {
    engine::Resources resources({fs::path(SC_CONTENT_DIR)});
    LoadedLevel out;
    const auto text = resources.load<engine::TextAsset>(levelPath(p));
    const auto bytes = resources.load<engine::BytesAsset>(levelPath(p) + "_bytes");
    if (!text || !bytes) {
        out.error = "no " + std::string(text ? "level file" : "descriptor") + " for " + levelPath(p);
        return out;
    }
    out.descriptor = text->text;
    coloring::parseLevelFile(bytes->bytes, out.data, out.error);
    return out;
}

}  // namespace coloring_test
