/*
 * Connects a mode button's click to a scene load and the back key to the exit popup. The click
 * listener is added in onEnable() and removed in onDisable(), so the two must stay paired.
 */
#include "core/yeni_acilis_ekran_gecis_buton.h"

#include "core/game_info.h"
#include "core/panel.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"

namespace core {

void YeniAcilisEkranGecisButon::onEnable() {
    // The callback captures this, so its id is kept for onDisable() to remove it.
    if (auto* button = object().getComponent<engine::Button>())
        clickListener_ = button->onClick.add([this] { ButonIslem(); });
}

void YeniAcilisEkranGecisButon::onDisable() {
    if (auto* button = object().getComponent<engine::Button>()) button->onClick.remove(clickListener_);
    clickListener_ = 0;
}

void YeniAcilisEkranGecisButon::start() { GameInfo::OyunuAyaktaTut(); }

void YeniAcilisEkranGecisButon::onBackKey() {
    if (GameInfo::OyundanCikisPopUpAcikInternetsiz() || GameInfo::OyundanCikisPopUpAcikInternetli()) return;
    if (Panel* exitPopup = findPanel(kExitManager)) exitPopup->PanelAc();
}

void YeniAcilisEkranGecisButon::ButonIslem() {
    auto& rt = engine::Runtime::current();
    // Any other butonTuru, including the default 0, loads nothing.
    if (butonTuru == kSoundTest) rt.loadScene("MainMod");
    else if (butonTuru == kColoringBook) rt.loadScene("Main");
}

}  // namespace core
