/*
 * Runs the process set-up on the first Instance() call and returns the same object afterwards. All
 * the work goes through GameInfo, so the results live in its record and the stored settings.
 */
#include "core/global_variable.h"

#include "core/game_info.h"

namespace core {

std::unique_ptr<GlobalVariable>& GlobalVariable::slot() {
    static std::unique_ptr<GlobalVariable> instance;
    return instance;
}

GlobalVariable& GlobalVariable::Instance() {
    auto& s = slot();
    if (!s) {
        // The slot is filled before setUp runs, so a nested Instance() call would not create a
        // second object.
        s.reset(new GlobalVariable());
        s->setUp();
    }
    return *s;
}

void GlobalVariable::resetForTesting() { slot().reset(); }

void GlobalVariable::setUp() {
    GameInfo::SetCihazTipi();
    GameInfo::SetFrameRate();
    // Read for their side effect: a missing record is written with its default.
    GameInfo::CihazdanMusicOpenCloseBilgisiAl();
    GameInfo::CihazdanLongSoundBilgisiAl();
    GameInfo::CihazdanPuanlamaYapilmaBilgisiAl();
    GameInfo::ReklamIzlemeModuBelirle();
    GameInfo::YildizResimleriniOlustur();
}

}  // namespace core
