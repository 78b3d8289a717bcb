// Drawing a level's picture into a PNG on the headless backend: a runtime on
// an offscreen software renderer of the output size, a canvas whose one unit
// is one picture pixel times the scale, the picture's meshes as the coloring
// screen builds them, the number labels on top, one frame, one capture.
#pragma once
#include <filesystem>
#include <string>

#include "coloring/level_format/level_file_data.h"

namespace leveltool {

struct RenderSettings {
    bool colored = false;    // every colourable region in its palette colour, else all white
    int selectedColor = -1;  // colour index whose uncoloured regions get the highlight pattern
    float scale = 1;         // output pixels per picture pixel
    bool numbers = false;    // the numbers of the uncoloured regions
};

// Largest output side, in pixels.
inline constexpr int kMaxOutputSide = 16384;

// False with the error text; the PNG is written atomically, so on failure
// no output file appears.
bool renderPicture(const coloring::LevelFileData& data, const RenderSettings& settings,
                   const std::filesystem::path& out, std::string& error);

}  // namespace leveltool
