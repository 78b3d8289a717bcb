// ResimButon: one character button of the selection list (resimNumarasi n).
//
// When it starts: (1) rotation: while GameInfo::StaticIndex() is below the
// character count, the buttons 1..StaticIndex move to the end of the list in
// start order (each is placed at GameInfo::SiblingCounter(), far past the end,
// which then counts down), so the list reads StaticIndex+1..112, 1..StaticIndex;
// (2) lock: whether the character needs a rewarded video today; (3) a random
// opaque colour on the button's image.
//
// Choosing (OyunEkraninaGec, bound to the button's click) saves the list
// position (SiblingIndex, ScrollYPosition) and SecilenResimNo; a free button
// then leaves through "LoadingScene", with an interstitial unless this is the
// character just unlocked by video. A locked one opens the go-to-game popup
// of "OyunaGecManager" when online and does nothing offline.
//
// Video locks follow the day rule: n is free when
// n mod ReklamYogunlugu == ReklamIzlenecekGun, or when it has an unlock record
// (a rewarded video unlocked it on some earlier visit); the others show their
// video icon and open the go-to-game popup.
//
// Scene fields: resimNumarasi, videoImage, videoIconGosteriliyor, videoIconGosterme.
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class ResimButon : public engine::Behaviour {
public:
    static constexpr const char* kListContent = "ResimlerScrollContent";
    static constexpr const char* kGoToGameManager = "OyunaGecManager";
    static constexpr const char* kLoadingScene = "LoadingScene";

    int resimNumarasi = 0;
    engine::Ref<engine::Object> videoImage;
    bool videoIconGosteriliyor = false;  // locked: the video icon is shown
    bool videoIconGosterme = false;      // the character has an unlock record

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

    void OyunEkraninaGec();
    // The reward of a video arrived: unlock for good and record it.
    void VideoIconKaldir();
    // Hide the lock without a record.
    void VideoIkonGizle();

private:
    void rotateIntoPlace();
    void applyLock();
    void colour();
};

}  // namespace soundtest
