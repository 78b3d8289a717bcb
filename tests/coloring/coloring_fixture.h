// Coloring tests on a running scene: a save manager, the coloring event
// manager, the loading cache and the game manager, with level files and the
// catalog written into the scratch resource folder.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "coloring/coloring_components.h"
#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/level_format/level_file_writer.h"
#include "coloring/levels/level_data.h"
#include "coloring/levels/load_manager.h"
#include "framework/save_file_fixture.h"

namespace coloringtest {

// A square region of side `size` at (x, y), as two triangles.
inline coloring::Region squareRegion(std::int32_t colorIndex, std::int32_t x, std::int32_t y, std::int32_t size,
                                     std::int32_t numberSize = 1) {
    coloring::Region r;
    r.colorIndex = colorIndex;
    r.bounds = coloring::RegionBounds(x, y, x + size - 1, y + size - 1);
    r.numberX = x + size / 2;
    r.numberY = y + size / 2;
    r.numberSize = numberSize;
    const float e = static_cast<float>(size - 1);
    r.points = {{0, 0}, {e, 0}, {e, e}, {0, e}};
    r.triangles = {0, 1, 2, 0, 2, 3};
    return r;
}

// A picture with the given palette size and regions (ids follow their order).
inline coloring::LevelFileData picture(std::size_t colorCount, std::vector<coloring::Region> regions) {
    coloring::LevelFileData d;
    d.imageWidth = 64;
    d.imageHeight = 48;
    for (std::size_t i = 0; i < colorCount; ++i) d.colors.push_back({static_cast<float>(i) / 255.f, 0.f, 1.f, 1.f});
    for (std::size_t i = 0; i < regions.size(); ++i) regions[i].id = static_cast<std::int32_t>(i);
    d.regions = std::move(regions);
    return d;
}

class ColoringTest : public fwtest::SaveFileTest {
protected:
    void SetUp() override {
        SaveFileTest::SetUp();
        writeResource("scenes/Coloring.json", R"({"objects": [
          {"name": "SaveManager", "components": [{"type": "framework.SaveManager"}]},
          {"name": "GameEventManager", "components": [{"type": "GameEventManager"}]},
          {"name": "LoadManager", "components": [{"type": "LoadManager"}]},
          {"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    }

    // Loads the coloring scene (a new process when restarted) and runs its
    // first frame; the log then starts empty unless asked to keep it.
    void loadColoring(bool keepLogs = false) {
        coloring::registerColoringComponents(rt());
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Coloring", error)) << error;
        frames(1);
        game = coloring::GameManager::Instance();
        loads = coloring::LoadManager::Instance();
        events = coloring::GameEventManager::Instance();
        ASSERT_TRUE(game && loads && events);
        if (!keepLogs) logs.clear();
    }
    void restartColoring() {
        restart();
        loadColoring();
    }

    void writeFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        auto p = dir_ / "res" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Descriptor "Levels/<name>" ("<id>\nLevels/<name>") and its file "Levels/<name>_bytes".
    void writeLevel(const std::string& name, const std::string& id, const coloring::LevelFileData& data) {
        writeResource("Levels/" + name + ".txt", id + "\nLevels/" + name);
        writeFile("Levels/" + name + "_bytes.bytes", coloring::levelFileBytes(data));
    }
    std::shared_ptr<coloring::LevelData> level(const std::string& name) {
        auto l = std::make_shared<coloring::LevelData>();
        l->levelFile = "Levels/" + name;
        return l;
    }
    // A level record of a written level file.
    std::shared_ptr<coloring::LevelData> writtenLevel(const std::string& name, const coloring::LevelFileData& data) {
        writeLevel(name, name, data);
        return level(name);
    }

    // Runs frames until the condition holds; false after ten seconds of app
    // time. The runtime's fixed-step clock hands background reads and parses
    // over at fixed frames, so this is the same number of frames on any machine.
    template <class Condition>
    bool framesUntil(Condition done) {
        const int limit = static_cast<int>(10 / rt().time().fixedStepSeconds());
        for (int i = 0; !done(); ++i) {
            if (i == limit) return false;
            frames(1);
        }
        return true;
    }
    // Runs a number of frames: background work queued meanwhile has arrived.
    void settle(int count = 30) { frames(count); }

    coloring::GameManager* game = nullptr;
    coloring::LoadManager* loads = nullptr;
    coloring::GameEventManager* events = nullptr;
};

}  // namespace coloringtest
