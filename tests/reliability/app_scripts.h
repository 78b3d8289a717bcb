// Pieces of automation scripts for the reliability tests, on the app's real
// screens: the sound test's settings popup (each switch flip writes the
// stored settings) and the coloring book's game screen (each pause writes
// the save file).
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace reliability {

// Home screen (after the intro) -> sound test list with its settings popup open.
inline const std::string kHomeToSoundSettings = "click SesTestiButon\nframes 3\nclick SettingsButton\nframes 2\n";
// Both switches flipped and flipped back `rounds` times (four stored-settings
// writes a round), starting from the stored values (the popup shows the
// button of the current state only).
std::string flipSettings(int rounds, const nlohmann::json& storedSettings);
// Settings popup closed, back to the home screen.
inline const std::string kSoundSettingsToHome = "click CloseButton\nframes 2\nback\nframes 10\n";
// Home screen -> the coloring book's animals tab -> its first picture (the cat).
inline const std::string kHomeToCat =
    "click BoyamaButon\nframes 10\ntap 360 230\nframes 20\ntap 280 560\nseconds 1.5\n";
inline const std::string kIntro = "seconds 5.3\n";

// Taps that paint every region of the game screen in the dump, colour by
// colour in palette order from the first (selected) one, each followed by `after`.
std::string paintEveryRegion(const nlohmann::json& gameDump, const std::string& after);

// The script with every "tap X Y" scaled by `factor` (the scripts here are
// written for a 1080 x 1920 screen; the canvas scales with the screen).
std::string scaleTaps(const std::string& script, double factor);

bool writeScript(const std::filesystem::path& path, const std::string& script);

}  // namespace reliability
