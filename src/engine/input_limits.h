// Input limits: the one table of how much outside input the app accepts
// (scene, settings, save and resource files, automation scripts, the command
// line). Each limit is checked where the input enters, and an input over it is
// refused with an error that names the limit and its value (limitMessage()).
//
//   if (depth > limits::kObjectDepth.value)
//       throw LoadError(limits::limitMessage(limits::kObjectDepth, "nesting", depth));
//
// The README lists the same table; kAllLimits keeps it in one place for tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::limits {

struct InputLimit {
    std::string_view name;  // as the error names it
    std::int64_t value;     // the largest value accepted
    std::string_view unit;  // what is counted
};

// Objects nested in a scene or template, template instances included.
inline constexpr InputLimit kObjectDepth{"maxObjectDepth", 64, "levels"};
// Arrays and objects nested in a JSON text read by the app (scenes, templates,
// settings, the save file, resource files, network answers).
inline constexpr InputLimit kJsonDepth{"maxJsonDepth", 256, "levels"};
// Objects built by one scene or template load.
inline constexpr InputLimit kSceneObjects{"maxSceneObjects", 100000, "objects"};
// Corners of a PolygonMesh.
inline constexpr InputLimit kMeshPoints{"maxMeshPoints", 4096, "points"};
// Columns or rows of a GridLayoutGroup (constraintCount).
inline constexpr InputLimit kLayoutCount{"maxLayoutCount", 10000, "cells"};
// A file read whole into memory (settings, scenes, scripts, level files, images).
inline constexpr InputLimit kFileBytes{"maxFileBytes", 256ll << 20, "bytes"};
// One line of an automation script.
inline constexpr InputLimit kScriptLineBytes{"maxScriptLineBytes", 4096, "bytes"};
// "frames N" of an automation script.
inline constexpr InputLimit kScriptFrames{"maxScriptFrames", 100000000, "frames"};
// "seconds S" of an automation script (app time: a day).
inline constexpr InputLimit kScriptSeconds{"maxScriptSeconds", 86400, "seconds"};
// Either side of the screen (--size).
inline constexpr InputLimit kScreenSide{"maxScreenSide", 8192, "pixels"};
// The whole screen (--size), an 8K screen's pixels.
inline constexpr InputLimit kScreenPixels{"maxScreenPixels", 7680ll * 4320, "pixels"};
// Either side of a level's picture (imageWidth, imageHeight of a level file).
inline constexpr InputLimit kPictureSide{"maxPictureSide", 8192, "pixels"};
// What a level's triangles cover, summed over their bounding boxes, in whole
// pictures: the rasterizer's work for one frame is about this many times the
// picture's screen area. The catalog's finest pictures stay below 20.
inline constexpr InputLimit kPictureCoverage{"maxPictureCoverage", 64, "pictures"};

inline constexpr InputLimit kAllLimits[] = {
    kObjectDepth,  kJsonDepth,     kSceneObjects, kMeshPoints,   kLayoutCount, kFileBytes,      kScriptLineBytes,
    kScriptFrames, kScriptSeconds, kScreenSide,   kScreenPixels, kPictureSide, kPictureCoverage};

// "over the limit maxX (N unit)".
inline std::string limitText(const InputLimit& limit) {
    return "over the limit " + std::string(limit.name) + " (" + std::to_string(limit.value) + " " +
           std::string(limit.unit) + ")";
}
// "<what> is over the limit maxX (N unit)".
inline std::string limitMessage(const InputLimit& limit, std::string_view what) {
    return std::string(what) + " is " + limitText(limit);
}
// "<what> is <value>, over the limit maxX (N unit)".
inline std::string limitMessage(const InputLimit& limit, std::string_view what, std::string_view value) {
    return std::string(what) + " is " + std::string(value) + ", " + limitText(limit);
}
inline std::string limitMessage(const InputLimit& limit, std::string_view what, std::int64_t value) {
    return limitMessage(limit, what, std::to_string(value));
}

}  // namespace engine::limits
