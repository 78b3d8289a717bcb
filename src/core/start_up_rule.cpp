/*
 * Guards start-up work with a flag in GameInfo and supplies the mode screens' version of that
 * work.
 */
#include "core/start_up_rule.h"

#include "core/ad_manager_factory.h"
#include "core/game_info.h"
#include "core/global_variable.h"

namespace core {

bool runStartUpOnce(const std::function<void()>& work) {
    if (!GameInfo::OyunBaslangic()) return false;
    work();
    // Cleared only after the work returns, so the work still sees the flag set, and an exception
    // leaves it set.
    GameInfo::OyunBaslangic() = false;
    return true;
}

bool modeStartUpWork() {
    return runStartUpOnce([] {
        GlobalVariable::Instance();
        adManagerInstance();
    });
}

}  // namespace core
