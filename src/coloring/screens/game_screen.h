// GameScreen: the screen "game", where a picture is painted. It ties the
// picture area, the palette and the game manager together: the loading
// events set the picture and palette up, a tap on the picture asks the game
// manager to paint, and the last region brings the completion panel.
//
//   { "type": "GameScreen", "id": "game", "pictureArea": "PictureArea", "colorList": "Palette",
//     "levelLoadingIndicator": {"ref": "Spinner"}, "gameplayUI": "Gameplay", "levelCompleteUI": "Complete",
//     "awardedHintTextContainer": {"ref": "Complete/HintLine"},
//     "awardedCoinsTextContainer": {"ref": "Complete/CoinsLine"}, "awardedCoinsAmountText":
//     "Complete/CoinsLine/Amount", "notificationContainer": "Toast", "notificationText": "Toast/Text" }
//
// The hint button's click calls OnHintButtonClicked; the completion panel's
// replay button calls OnReplayButtonClicked, which paints the finished picture
// again in the order it was painted, over "replayDuration" seconds (4 by
// default), without touching the saved progress. Sounds: "region-colored",
// "level-completed", "hint-used".
//
// A tap on an outline (no region under it) goes to the nearest region within
// about kOutlineTapScreenRadius window pixels at the current zoom. When the
// level's data was unloaded while it shows, the level loads again
// (GameManager::ReloadActiveLevel) with the spinner over the picture's frame;
// the palette, its selected colour, the completion panel and the view stay
// as they are. The last tap and a hint asked for meanwhile are applied once
// the data is back (logged when queued).
#pragma once
#include <optional>
#include <string>

#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_replay.h"
#include "coloring/screens/color_list.h"
#include "coloring/screens/notification_toast.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/events/event_data.h"
#include "framework/events/event_handler.h"
#include "framework/screens/screen.h"

namespace coloring {

class GameScreen : public Quillon::Screen {
public:
    static constexpr float kCompleteFadeDuration = 0.5f;
    static constexpr float kNotificationFadeDuration = NotificationToast::kFadeDuration;
    static constexpr float kNotificationShowSeconds = NotificationToast::kShowSeconds;
    static constexpr float kOutlineTapScreenRadius = 8;

    engine::ComponentRef<PictureArea> pictureArea;
    engine::ComponentRef<ColorList> colorList;
    engine::Ref<engine::Object> levelLoadingIndicator;
    engine::ComponentRef<engine::CanvasGroup> gameplayUI;
    engine::ComponentRef<engine::CanvasGroup> levelCompleteUI;
    engine::Ref<engine::Object> awardedHintTextContainer;
    engine::Ref<engine::Object> awardedCoinsTextContainer;
    engine::ComponentRef<engine::Text> awardedCoinsAmountText;
    engine::ComponentRef<engine::CanvasGroup> notificationContainer;
    engine::ComponentRef<engine::Text> notificationText;
    float replayDuration = PictureReplay::kDuration;

    void Initialize() override;
    void OnLevelLoading(const std::string& eventId, const Quillon::EventData& data);
    void OnLevelLoadFinished(const std::string& eventId, const Quillon::EventData& data);
    void OnColorSelected(int colorIndex);
    void OnPixelClicked(int x, int y);
    void LevelCompleted(bool hintAwarded, bool coinsAwarded);
    // Playing controls on and in front, the completion panel invisible and deaf.
    void ResetUI();
    void OnHintButtonClicked();
    void ShowNotification(const std::string& message);
    void HideNotification();
    void OnSaveToPhotosResponse(bool success);
    // Replays the finished level's painting; nothing while a replay runs or
    // when the active level is not finished.
    void OnReplayButtonClicked();
    bool IsReplaying() const { return replay_.IsRunning(); }
    // Ends a running replay at once and shows the level's own picture again.
    void StopReplay();
    // How far (in picture pixels, at least 1) a tap on an outline reaches at
    // the current zoom; 0 when no picture shows.
    int OutlineTapRadius() const;
    void OnHiding() override;

    void visitFields(engine::FieldVisitor& v) override;
    void onDestroy() override;

private:
    struct PendingTap {
        int x, y;
    };
    void Fade(engine::CanvasGroup* group, float to, float duration, bool easeOut);
    engine::Routine RunReplay();
    void EndReplay();
    // The picture is back after a reload: set it up again and apply what waited.
    void FinishReload(bool success);
    void DropPending(const char* why);

    bool registered_ = false;
    // The active level is loading again; the picture's frame still takes taps.
    bool reloading_ = false;
    std::optional<PendingTap> pendingTap_;
    // The colour of a paint whose palette check waits for the reload.
    std::optional<int> deferredColorCheck_;
    bool pendingHint_ = false;
    NotificationToast notification_;
    PictureReplay replay_;
    engine::RoutineHandle replayRoutine_{};
};

}  // namespace coloring
