// YeniAcilisEkranGecisButon: a mode button of the opening screen. A click of
// the Button on the same object calls ButonIslem, which loads the mode's
// scene: butonTuru 2 the character list "MainMod", 1 the coloring book "Main".
// (ButonIslem is also registered for scene bindings; a scene should not bind
// it to this same Button again, or a click would run it twice.) The coloring button
// is the screen's back-key owner and opens the exit popup through the object
// "OyundanCikisManager" unless an exit popup is already open; the other mode
// buttons leave the key alone. Starting keeps the screen awake.
//
// Scene fields: butonTuru.
#pragma once
#include "engine/back_key_owner.h"
#include "engine/behaviour.h"
#include "platform/support/listener_list.h"

namespace core {

class YeniAcilisEkranGecisButon : public engine::Behaviour, public engine::BackKeyOwner {
public:
    int butonTuru = 0;

    static constexpr int kSoundTest = 2;
    static constexpr int kColoringBook = 1;
    static constexpr const char* kExitManager = "OyundanCikisManager";

    void visitFields(engine::FieldVisitor& v) override { v.field("butonTuru", butonTuru); }
    void onEnable() override;
    void onDisable() override;
    void start() override;
    // One owner for the screen is enough: the coloring-book button.
    bool claimsBackKey() const override { return butonTuru == kColoringBook; }
    void onBackKey() override;

    void ButonIslem();

private:
    platform::ListenerId clickListener_ = 0;
};

}  // namespace core
