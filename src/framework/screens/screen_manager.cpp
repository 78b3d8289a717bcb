/*
 * Switches between the registered screens and records the ids to return to. Forward and backward
 * moves all end in the private three-argument Show, which hides the old screen, updates the back
 * stack, tells listeners and then shows the new one. The back stack holds ids, not screens, so
 * each return looks its screen up again.
 */
#include "framework/screens/screen_manager.h"

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/popups/popup_manager.h"

namespace Quillon {

void ScreenManager::visitFields(engine::FieldVisitor& v) {
    v.field("MyWorksListContainer", MyWorksListContainer);
    v.field("MyWorksButton", MyWorksButton);
    v.field("homeScreenId", homeScreenId);
    v.field("screens", screens);
}

std::string ScreenManager::CurrentScreenId() const {
    const Screen* current = currentScreen.get();
    return current ? current->Id() : std::string();
}

void ScreenManager::start() {
    backStack_.clear();
    for (auto& entry : screens) {
        Screen* screen = entry.get();
        if (!screen) continue;
        screen->CG();  // found or added
        screen->Initialize();
        screen->object().setActive(true);
        // Hidden without a transition, and before the home screen is shown below, so that one
        // screen is left visible.
        screen->Hide(false, true);
    }
    Show(homeScreenId, false, true);
}

void ScreenManager::OnBackKey() {
    // Exists() is asked first because Instance() logs a warning when it finds no manager.
    if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
    if (CurrentScreenId() == homeScreenId) engine::Runtime::current().loadScene(kOpeningScene);
    else Back();
}

void ScreenManager::Show(const std::string& screenId) {
    // The handle is tested as well because CurrentScreenId() gives "" when there is no current
    // screen, which would match an empty screenId.
    if (currentScreen.get() && CurrentScreenId() == screenId) return;
    Show(screenId, false, false);
}

void ScreenManager::Back() {
    ResetAdPacing();
    if (backStack_.empty()) {
        engine::log::warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    const std::string screenId = backStack_.back();
    // Popped before the switch; a back switch pushes nothing, so from [main, game] this leaves
    // [main].
    backStack_.pop_back();
    Show(screenId, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
    while (!backStack_.empty() && backStack_.back() != screenId) backStack_.pop_back();
    // With [main, game, shop], BackTo("main") trims to [main], and Back() then pops that too.
    if (backStack_.empty()) Home();
    else Back();
}

void ScreenManager::Home() {
    ResetAdPacing();
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false);
    backStack_.clear();
}

// Back and Home call this before their early returns, so the fields are reset even when no switch
// follows.
void ScreenManager::ResetAdPacing() {
    core::GameInfo::levelCompleted() = false;
    core::GameInfo::FinishedColorCounter() = 0;
    core::GameInfo::LastFinishedControl() = 0;
    core::GameInfo::AdBreakColorModNumber() = 100;
}

void ScreenManager::RefreshMyWorksButton() {
    engine::Object* container = MyWorksListContainer.get();
    engine::Object* button = MyWorksButton.get();
    if (!container || !button) return;
    bool anyActive = false;
    for (const auto& child : container->children()) anyActive = anyActive || child->activeSelf();
    button->setActive(anyActive);
}

Screen* ScreenManager::FindScreen(const std::string& screenId) const {
    for (const auto& entry : screens)
        if (Screen* screen = entry.get(); screen && screen->Id() == screenId) return screen;
    return nullptr;
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
    RefreshMyWorksButton();
    Screen* next = FindScreen(screenId);
    if (!next) {
        engine::log::error("[ScreenTransitionController] No Screen exists with the id {}", screenId);
        engine::log::error("[ScreenController] Could not find screen with the given screenId: {}", screenId);
        return;
    }
    // Listeners may switch screens themselves; keep what this switch is about.
    auto nextRef = next->ref<Screen>();
    if (Screen* current = currentScreen.get()) {
        // Copied because the notification below still needs it after Hide has run.
        const std::string currentId = current->Id();
        current->Hide(back, immediate);
        if (!back) backStack_.push_back(currentId);
        OnSwitchingScreens.notify(currentId, screenId);
    }
    // Hide or a listener may have destroyed the target, so it is fetched again through its handle.
    next = nextRef.get();
    if (!next) return;
    next->Show(back, immediate);
    // Set only now, so OnSwitchingScreens listeners still read the old id from CurrentScreenId(),
    // while OnShowingScreen listeners read the new one.
    currentScreen = nextRef;
    OnShowingScreen.notify(screenId);
}

}  // namespace Quillon
