// SendoShare::ScreenshotManager: captures the screen into
// "<data dir>/Screenshot.png" and loads that file back as a picture. Its one
// instance lives on a scene object "ScreenshotManager" that Instance()
// creates when there is none (again after a scene change removed it).
//
//   auto* shots = SendoShare::ScreenshotManager::Instance();
//   shots->CaptureScreenshot();                       // written after this frame is drawn
//   shots->LoadScreenshot([](std::shared_ptr<SendoShare::Sprite> s) { ... }, nullptr);
//
// LoadScreenshot waits 1 s, which covers the capture, then reads the file.
// A failed load calls back with nullptr after logging "Error loading
// screenshot " and the reason. A capture of this round that failed (or has
// not been written by then) counts as a failed load, so an older screenshot
// left by an earlier share is never handed on as the current screen.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Texture;
}

namespace SendoShare {

// A picture made of a whole texture.
struct Sprite {
    std::shared_ptr<engine::Texture> texture;
    engine::Rect rect;  // the whole texture, in pixels
    engine::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

using SpriteLoaded = std::function<void(std::shared_ptr<Sprite>)>;
using TextureLoaded = std::function<void(std::shared_ptr<engine::Texture>)>;

class ScreenshotManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ScreenshotManager";
    static constexpr const char* kFileName = "Screenshot.png";
    static constexpr float kLoadDelaySeconds = 1.0f;

    // The one instance, created with its object on first use; nullptr only
    // when no engine runtime runs.
    static ScreenshotManager* Instance();

    // Asks the engine to write the next drawn frame, at the screen's size, to
    // GetFullPath() (atomically, replacing the last one). Without a data
    // folder it logs an error and the next load fails.
    void CaptureScreenshot();
    // The data folder + "/Screenshot.png"; empty without a data folder.
    std::string GetFullPath() const;
    // Either callback may be empty.
    void LoadScreenshot(SpriteLoaded spriteLoaded, TextureLoaded textureLoaded);
    void GetScreenshotAsSprite(SpriteLoaded spriteLoaded) { LoadScreenshot(std::move(spriteLoaded), nullptr); }
    void GetScreenshotAsTexture(TextureLoaded textureLoaded) { LoadScreenshot(nullptr, std::move(textureLoaded)); }

private:
    enum class Capture { None, Pending, Written, Failed };

    engine::Routine loadRoutine(SpriteLoaded spriteLoaded, TextureLoaded textureLoaded);

    Capture capture_ = Capture::None;
    std::string captureError_;
    unsigned captureRound_ = 0;  // tells a late answer of an earlier capture from the current one
};

}  // namespace SendoShare
