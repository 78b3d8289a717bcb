/*
 * Turns level events, picture taps and palette choices into calls on the picture area, the palette
 * and GameManager. A plain load clears both views in OnLevelLoading and fills them in
 * OnLevelLoadFinished. A reload of the same level takes a second path, marked by reloading_, where
 * a tap and a hint are queued until FinishReload applies them. A replay swaps the picture's source
 * for a while, so loading, hiding and destruction each go through StopReplay first or on the way.
 * Initialize has to run before the first loading event, since it registers the handlers.
 */
#include "coloring/screens/game_screen.h"

#include <algorithm>
#include <cmath>

#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/level_format/region_hit_test.h"
#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/animation/ui_animation.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"

namespace coloring {

using engine::setActive;

namespace {

void play(const char* soundId) {
    if (Quillon::SoundManager::Exists()) Quillon::SoundManager::Instance()->Play(soundId);
}

// Whether the group takes part in input (interactive and catching pointer events).
void setLive(engine::CanvasGroup* group, bool live) {
    // Callers pass the result of get() directly, so a null group is accepted and ignored.
    if (!group) return;
    group->interactable = live;
    group->blocksRaycasts = live;
}

// The picture and its number labels, without the frame that turns taps into
// pixels: hidden while the picture's data is being loaded again.
void showPictureContent(PictureArea* area, bool show) {
    if (!area) return;
    if (PictureCreator* creator = area->pictureCreator()) creator->object().setActive(show);
    if (ColorNumbersText* numbers = area->colorNumbersText()) numbers->object().setActive(show);
}

// Null when there is no GameManager as well as when it has no active level, so callers need one
// check for both.
std::shared_ptr<LevelData> activeLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->ActiveLevelData() : nullptr;
}

}  // namespace

void GameScreen::visitFields(engine::FieldVisitor& v) {
    Screen::visitFields(v);
    v.field("pictureArea", pictureArea);
    v.field("colorList", colorList);
    v.field("levelLoadingIndicator", levelLoadingIndicator);
    v.field("gameplayUI", gameplayUI);
    v.field("levelCompleteUI", levelCompleteUI);
    v.field("awardedHintTextContainer", awardedHintTextContainer);
    v.field("awardedCoinsTextContainer", awardedCoinsTextContainer);
    v.field("awardedCoinsAmountText", awardedCoinsAmountText);
    v.field("notificationContainer", notificationContainer);
    v.field("notificationText", notificationText);
    v.field("replayDuration", replayDuration);
}

void GameScreen::Initialize() {
    Screen::Initialize();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->RegisterEventHandler(GameEventManager::LevelLoadingEvent,
                                     Quillon::EventHandler(this, &GameScreen::OnLevelLoading));
        events->RegisterEventHandler(GameEventManager::LevelLoadFinishedEvent,
                                     Quillon::EventHandler(this, &GameScreen::OnLevelLoadFinished));
        // Remembered so that onDestroy unregisters just what was registered here.
        registered_ = true;
    } else {
        engine::log::error("[GameScreen] Initialize | there is no GameEventManager; levels will not show.");
    }
    // The callbacks hold a handle instead of this and look the screen up at each call, so one that
    // fires after the screen is gone does nothing.
    engine::Ref<GameScreen> self = ref<GameScreen>();
    if (PictureArea* area = pictureArea.get()) {
        area->Initialize();
        area->OnPixelClicked = [self](int x, int y) {
            if (GameScreen* screen = self.get()) screen->OnPixelClicked(x, y);
        };
    }
    if (ColorList* palette = colorList.get()) {
        palette->Initialize();
        // Cleared before adding, so running Initialize twice does not leave two listeners that
        // each handle a selection.
        palette->OnColorSelected.clear();
        palette->OnColorSelected.add([self](int colorIndex) {
            if (GameScreen* screen = self.get()) screen->OnColorSelected(colorIndex);
        });
    }
    // Both panels stay active as objects from here on. Which one is seen and takes input is
    // decided by alpha and the two input flags, set in ResetUI and LevelCompleted.
    if (engine::CanvasGroup* g = gameplayUI.get()) g->object().setActive(true);
    if (engine::CanvasGroup* g = levelCompleteUI.get()) g->object().setActive(true);
}

void GameScreen::onDestroy() {
    // Exists is asked first, so teardown does not depend on the event manager still being there.
    // The handlers are built from the same object and methods as in Initialize.
    if (registered_ && GameEventManager::Exists()) {
        GameEventManager* events = GameEventManager::Instance();
        events->UnRegisterEventHandler(GameEventManager::LevelLoadingEvent,
                                       Quillon::EventHandler(this, &GameScreen::OnLevelLoading));
        events->UnRegisterEventHandler(GameEventManager::LevelLoadFinishedEvent,
                                       Quillon::EventHandler(this, &GameScreen::OnLevelLoadFinished));
    }
    StopReplay();
    Screen::onDestroy();
}

void GameScreen::OnLevelLoading(const std::string&, const Quillon::EventData&) {
    // Ends the replay before the source is examined or cleared below, so neither path works on the
    // replay's temporary source.
    StopReplay();
    setActive(levelLoadingIndicator, true);
    GameManager* game = GameManager::Instance();
    PictureArea* area = pictureArea.get();
    // A reload keeps the frame, so taps made on the picture as it was still
    // turn into its pixels, and the palette with its selection.
    if (game && game->IsReloadingActiveLevel() && area && !area->Source().empty()) {
        reloading_ = true;
        showPictureContent(area, false);
        return;
    }
    // From here it is a load from scratch: the queued tap, hint and palette check belong to the
    // picture being replaced and are discarded. The content is shown again in case an unfinished
    // reload had hidden it.
    reloading_ = false;
    deferredColorCheck_.reset();
    showPictureContent(area, true);
    DropPending("another level is loading");
    if (area) area->Clear();
    if (ColorList* palette = colorList.get()) palette->Clear();
    ResetUI();
}

void GameScreen::OnLevelLoadFinished(const std::string&, const Quillon::EventData& data) {
    setActive(levelLoadingIndicator, false);
    // Success needs a first event value that is a bool and true; an empty event or a value of
    // another type counts as failure.
    const bool success = !data.empty() && data[0].get<bool>() && *data[0].get<bool>();
    if (reloading_) {
        FinishReload(success);
        return;
    }
    // After a failed plain load the picture and palette stay as OnLevelLoading left them, cleared.
    if (!success) return;
    if (PictureArea* area = pictureArea.get()) area->Setup(activeLevel(), 0);
    if (ColorList* palette = colorList.get()) palette->Setup(0);
    ResetUI();
}

void GameScreen::FinishReload(bool success) {
    // Reset before anything waiting is applied: if the data is gone again by then, OnPixelClicked
    // and OnHintButtonClicked must see a flag set by a new reload, not the old one.
    reloading_ = false;
    PictureArea* area = pictureArea.get();
    showPictureContent(area, true);
    const std::shared_ptr<LevelData> level = activeLevel();
    // Without data there is nothing to apply the waiting input to, so the frame is cleared and the
    // queue is emptied with a log line.
    if (!success || !level) {
        if (area) area->Clear();
        deferredColorCheck_.reset();
        DropPending("the level did not load again");
        return;
    }
    ColorList* palette = colorList.get();
    const int colorIndex = palette ? palette->SelectedColorIndex : 0;
    if (area) {
        // The area's source reads the level's data as it is now: the picture
        // is drawn again in the view as it was, and a press under way goes on.
        // Data of another size than the frame gets a whole new set-up.
        const auto data = level->LevelFileData();
        const engine::Object* frame = area->pictureContainer();
        const engine::Vec2 size = frame ? frame->rect().sizeDelta : engine::Vec2{};
        // Both sides must match exactly. A 512 by 512 frame with 512 by 512 data keeps its view
        // and only gets its source back; 512 by 640 data goes through Setup, which is then told
        // about completion again.
        if (data && size.x == static_cast<float>(data->imageWidth) && size.y == static_cast<float>(data->imageHeight)) {
            area->RestoreSource();
            area->NotifyRegionColored();
        } else {
            area->Setup(level, colorIndex);
            if (level->LevelSaveData()->isCompleted) area->NotifyLevelCompleted();
        }
        OnColorSelected(colorIndex);
    }
    if (const auto check = std::exchange(deferredColorCheck_, std::nullopt); check && palette)
        palette->CheckCompleted(*check, true);
    // Both are moved out of the members before use, because applying them can queue a tap or hint
    // anew, and clearing afterwards would lose it. The tap goes first, so the hint picks among the
    // regions left once it has painted.
    const std::optional<PendingTap> tap = std::exchange(pendingTap_, std::nullopt);
    const bool hint = std::exchange(pendingHint_, false);
    if (tap) OnPixelClicked(tap->x, tap->y);
    if (hint) OnHintButtonClicked();
}

// Logs a line for each thing that was waiting and is silent when nothing was, so callers can use
// it unconditionally.
void GameScreen::DropPending(const char* why) {
    if (pendingTap_)
        engine::log::warning("[GameScreen] The tap at picture pixel ({}, {}) is dropped: {}.", pendingTap_->x,
                             pendingTap_->y, why);
    if (pendingHint_) engine::log::warning("[GameScreen] The hint asked for is dropped: {}.", why);
    pendingTap_.reset();
    pendingHint_ = false;
}

void GameScreen::ResetUI() {
    if (engine::CanvasGroup* g = gameplayUI.get()) {
        setLive(g, true);
        g->alpha = 1;
    }
    if (engine::CanvasGroup* g = levelCompleteUI.get()) {
        setLive(g, false);
        g->alpha = 0;
    }
}

void GameScreen::OnColorSelected(int colorIndex) {
    if (PictureArea* area = pictureArea.get())
        if (PictureCreator* creator = area->pictureCreator()) creator->SetSelectedColor(colorIndex);
}

// Measures the zoom as the window distance between picture pixels (0, 0) and (1, 0), then divides
// the window radius by it. At 2.5 window pixels per picture pixel, 8 / 2.5 = 3.2 gives 3; at 20
// the quotient 0.4 rounds to 0 and is raised to 1. Zooming far out is capped at
// kMaxNearestRegionRadius.
int GameScreen::OutlineTapRadius() const {
    const PictureArea* area = pictureArea.get();
    engine::Vec2 origin, step;
    if (!area || area->Source().empty() || !area->PixelToScreen({0, 0}, origin) || !area->PixelToScreen({1, 0}, step))
        return 0;
    const float screenPerPixel = (step - origin).length();
    // Written as a negated comparison so that NaN is turned away along with zero, before the
    // division.
    if (!(screenPerPixel > 0)) return 0;
    const long radius = std::lround(kOutlineTapScreenRadius / screenPerPixel);
    return static_cast<int>(std::clamp<long>(radius, 1, kMaxNearestRegionRadius));
}

void GameScreen::OnPixelClicked(int x, int y) {
    // During a replay the picture shows regions as unpainted that are already saved as painted, so
    // taps are ignored.
    if (IsReplaying()) return;
    GameManager* game = GameManager::Instance();
    if (!game || !game->ActiveLevelData()) return;
    // Only a reload that kept the picture's frame knows what this pixel was.
    if (!game->ActiveLevelData()->LevelFileData() && game->ReloadActiveLevel() && reloading_) {
        if (pendingTap_)
            engine::log::info("[GameScreen] OnPixelClicked | The earlier tap at ({}, {}) gives way to this one.",
                              pendingTap_->x, pendingTap_->y);
        // One slot is enough, as the newest tap wins: after taps at (10, 20) and (30, 40), the
        // second is the one applied.
        pendingTap_ = PendingTap{x, y};
        engine::log::info(
            "[GameScreen] OnPixelClicked | Level {} is loading again; the tap at ({}, {}) is applied once it is "
            "back.",
            game->ActiveLevelData()->Id(), x, y);
        return;
    }
    ColorList* palette = colorList.get();
    const int colorIndex = palette ? palette->SelectedColorIndex : 0;
    bool completed = false, hintAwarded = false, coinsAwarded = false;
    const bool painted = game->TryColorRegion(x, y, colorIndex, completed, hintAwarded, coinsAwarded,
                                              OutlineTapRadius());
    // Written before the early return, so a tap that paints nothing also updates the shared flag.
    core::GameInfo::levelCompleted() = completed;
    if (!painted) return;
    // The paint's events may have had the picture's data unloaded (it is
    // loading again): without it every colour reads as finished, so the
    // palette is asked once the data is back.
    if (reloading_) deferredColorCheck_ = colorIndex;
    else if (palette) palette->CheckCompleted(colorIndex, true);
    if (PictureArea* area = pictureArea.get()) area->NotifyRegionColored();
    if (completed) {
        LevelCompleted(hintAwarded, coinsAwarded);
        play("level-completed");
    } else {
        play("region-colored");
    }
}

void GameScreen::Fade(engine::CanvasGroup* group, float to, float duration, bool easeOut) {
    if (!group) return;
    // Without an animation object the group keeps its present alpha; no jump to the target is made
    // in its place.
    if (Quillon::UIAnimation* fade = Quillon::UIAnimation::Alpha(*group, to, duration)) {
        if (easeOut) fade->style = Quillon::UIAnimation::Style::EaseOut;
        fade->Play();
    }
}

void GameScreen::LevelCompleted(bool hintAwarded, bool coinsAwarded) {
    const std::shared_ptr<LevelData> level = activeLevel();
    if (!level) return;
    if (PictureArea* area = pictureArea.get()) area->NotifyLevelCompleted();
    // Both lines are set either way, which hides one left showing from an earlier completion.
    setActive(awardedHintTextContainer, hintAwarded);
    setActive(awardedCoinsTextContainer, coinsAwarded);
    if (coinsAwarded)
        if (engine::Text* amount = awardedCoinsAmountText.get()) amount->text = std::to_string(level->coinsToAward);
    Fade(gameplayUI.get(), 0, kCompleteFadeDuration, true);
    Fade(levelCompleteUI.get(), 1, kCompleteFadeDuration, true);
    // Input changes hands at once while the fades still run for kCompleteFadeDuration, so the
    // fading controls no longer react.
    setLive(gameplayUI.get(), false);
    setLive(levelCompleteUI.get(), true);
}

void GameScreen::OnHintButtonClicked() {
    const std::shared_ptr<LevelData> level = activeLevel();
    if (!level) return;
    // reloading_ is read after ReloadActiveLevel, so a value that OnLevelLoading sets during that
    // call counts. The manager needs no null check here, since activeLevel() got the level from
    // it.
    if (!level->LevelFileData() && GameManager::Instance()->ReloadActiveLevel() && reloading_) {
        pendingHint_ = true;
        engine::log::info(
            "[GameScreen] OnHintButtonClicked | Level {} is loading again; the hint is shown once it "
            "is back.",
            level->Id());
        return;
    }
    ColorList* palette = colorList.get();
    const int colorIndex = palette ? palette->SelectedColorIndex : 0;
    const int regionId = level->GetSmallestUncoloredRegion(colorIndex);
    // No region is left in this colour, so the hint ends before any currency is touched.
    if (regionId == -1) return;
    const auto data = level->LevelFileData();
    const Region* region = nullptr;
    if (data)
        for (const Region& r : data->regions)
            if (r.id == regionId) {
                region = &r;
                break;
            }
    if (!region) return;  // the picture's data went away: spend nothing
    Quillon::CurrencyManager* currency = Quillon::CurrencyManager::Instance();  // logs when missing
    // Payment comes after the region has been found, so a hint with nothing to point at costs
    // nothing.
    if (!currency || !currency->TrySpend("hints", 1)) return;
    if (PictureArea* area = pictureArea.get()) area->ZoomInOnRegion(*region);
    play("hint-used");
}

void GameScreen::ShowNotification(const std::string& message) {
    notification_.Show(*this, notificationContainer, notificationText.get(), message);
}

void GameScreen::HideNotification() { NotificationToast::Hide(notificationContainer.get()); }

void GameScreen::OnSaveToPhotosResponse(bool success) {
    if (success) {
        ShowNotification("Picture saved to device!");
        return;
    }
    // The argument is wrapped as std::string because std::any is read back by exact type; a bare
    // literal would be stored as const char*.
    if (Quillon::PopupManager* popups = Quillon::PopupManager::Instance())
        popups->Show("permissions", {std::any(std::string("Storage"))});
}

void GameScreen::OnReplayButtonClicked() {
    if (IsReplaying()) return;
    const std::shared_ptr<LevelData> level = activeLevel();
    PictureArea* area = pictureArea.get();
    if (!level || !area || area->Source().empty()) return;
    const auto progress = level->LevelSaveData();
    if (!progress || !progress->isCompleted) return;
    // Started before the routine, whose loop runs only while IsReplaying() holds. The saved
    // regions are copied by range, leaving the progress itself alone.
    replay_.Start({progress->coloredRegions.begin(), progress->coloredRegions.end()}, replayDuration);
    area->ShowSource(replay_.Over(area->Source()));
    replayRoutine_ = startRoutine(RunReplay());
}

engine::Routine GameScreen::RunReplay() {
    while (IsReplaying()) {
        co_await engine::WaitFrames{1};
        // Looked up again after each wait, since the area may have gone between frames.
        PictureArea* area = pictureArea.get();
        PictureCreator* creator = area ? area->pictureCreator() : nullptr;
        for (std::int32_t regionId : replay_.Advance(engine::Runtime::current().time().deltaTime))
            if (creator) creator->SetRegionDirty(regionId);
        // EndReplay stops replay_, which makes the loop condition false and lets the routine
        // finish by itself.
        if (replay_.IsFinished()) EndReplay();
    }
}

// Reached from the routine's natural end and from StopReplay; the running check makes a second
// call harmless. The selected colour is sent again after the source is back.
void GameScreen::EndReplay() {
    if (!IsReplaying()) return;
    replay_.Stop();
    if (PictureArea* area = pictureArea.get()) area->RestoreSource();
    if (ColorList* palette = colorList.get()) OnColorSelected(palette->SelectedColorIndex);
}

void GameScreen::StopReplay() {
    if (replayRoutine_) stopRoutine(replayRoutine_);
    replayRoutine_ = {};
    EndReplay();
}

void GameScreen::OnHiding() {
    Screen::OnHiding();
    StopReplay();
    // Clearing reloading_ means FinishReload will not run for this reload, so the hidden content
    // is shown here. A finish event that comes later takes the plain path and sets everything up
    // from scratch.
    if (reloading_) showPictureContent(pictureArea.get(), true);
    reloading_ = false;
    deferredColorCheck_.reset();
    DropPending("the game screen was left");
}

}  // namespace coloring
