// GameInfo's process-wide display and device settings.
#include "core/game_info.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace core {
namespace {

constexpr int kTargetFrameRate = 20;
constexpr int kSleepNever = -1;

}  // namespace

// Touches the runtime directly instead of a record accessor, so it must call ensureInitialised
// itself.
void GameInfo::SetFrameRate() {
    ensureInitialised();
    auto& time = engine::Runtime::current().time();
    time.vSyncCount = 0;
    time.targetFrameRate = kTargetFrameRate;
}

void GameInfo::PrintFrameRate(const std::string& calledMetot) {
    ensureInitialised();
    engine::log::info("{} targetFrameRate:{}", calledMetot, engine::Runtime::current().time().targetFrameRate);
}

// Stores a constant without asking the platform. GeriButonManager compares this field with
// "android" and disables itself on any other value.
void GameInfo::SetCihazTipi() { CihazTipi() = "android"; }

void GameInfo::OyunuAyaktaTut() {
    ensureInitialised();
    engine::Runtime::current().setSleepTimeout(kSleepNever);
}

// Asks the runtime on each call, independently of CihazTipi.
bool GameInfo::IsAndroidPlatform() {
    ensureInitialised();
    return engine::Runtime::current().platformName() == "Android";
}

// The record's shared pointers keep both textures alive between showings of the popup.
void GameInfo::YildizResimleriniOlustur() {
    auto& resources = engine::Runtime::current().resources();
    Yildiz1() = resources.load<engine::Texture>("Sprites/Yildiz/Yildiz1");
    Yildiz2() = resources.load<engine::Texture>("Sprites/Yildiz/Yildiz2");
}

}  // namespace core
