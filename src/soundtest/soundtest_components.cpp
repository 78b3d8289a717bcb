/*
 * Ties the names used in scene files to the behaviour classes, one add<T>() per class, with
 * method() chained on for operations a scene may call by name. Classes without method() entries
 * work through their engine callbacks or direct C++ calls.
 */
#include "soundtest/soundtest_components.h"

#include "engine/runtime.h"
#include "soundtest/animasyon.h"
#include "soundtest/animasyon_panel.h"
#include "soundtest/buton_script.h"
#include "soundtest/button_manager.h"
#include "soundtest/color_changer.h"
#include "soundtest/hide_and_show.h"
#include "soundtest/main_animasyon.h"
#include "soundtest/main_mod.h"
#include "soundtest/music_deneme.h"
#include "soundtest/music_play.h"
#include "soundtest/music_script.h"
#include "soundtest/ok_resimi.h"
#include "soundtest/oklar_panel.h"
#include "soundtest/oyuna_gec_manager.h"
#include "soundtest/oyuna_gec_pop_up.h"
#include "soundtest/play_mod_manager.h"
#include "soundtest/resim_buton.h"
#include "soundtest/scroll_y_pozisyon_ayarla.h"

namespace soundtest {

// The strings are what scene files refer to, so renaming a C++ class or method is harmless only
// while its string stays the same.
void registerSoundtestComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    // Play screen.
    r.add<PlayModManager>("PlayModManager").method("SoundLongButonDuzenle", &PlayModManager::SoundLongButonDuzenle);
    // sourceFor() and soundSetStartNumber() have no entry here, so they are reachable from C++
    // only.
    r.add<OklarPanel>("OklarPanel");
    r.add<ButonScript>("ButonScript")
        .method("ButonPressed", &ButonScript::ButonPressed)
        .method("ButonTouchUp", &ButonScript::ButonTouchUp)
        .method("ButonTouchUp2", &ButonScript::ButonTouchUp2)
        .method("ButonTouchDown", &ButonScript::ButonTouchDown)
        .method("ButonTouchUpInternal", &ButonScript::ButonTouchUpInternal);
    r.add<OkResimi>("OkResimi");
    r.add<Animasyon>("Animasyon");
    r.add<MainAnimasyon>("MainAnimasyon");
    r.add<MusicPlay>("MusicPlay");
    // Both operations override core::ScreenMusic, so a scene binding and a call through that base
    // end in the same code.
    r.add<MusicScript>("MusicScript")
        .method("PlayMusic", &MusicScript::PlayMusic)
        .method("PauseMusic", &MusicScript::PauseMusic);
    r.add<MusicDeneme>("MusicDeneme");
    r.add<AnimasyonPanel>("AnimasyonPanel");
    r.add<ColorChanger>("ColorChanger").method("ChangeImageColor", &ColorChanger::ChangeImageColor);
    r.add<HideAndShow>("HideAndShow");
    r.add<ButtonManager>("ButtonManager")
        .method("Back", &ButtonManager::Back)
        .method("RateUs", &ButtonManager::RateUs)
        .method("OurGames", &ButtonManager::OurGames);
    // Character list.
    r.add<MainMod>("MainMod");
    r.add<ScrollYPozisyonAyarla>("ScrollYPozisyonAyarla");
    r.add<ResimButon>("ResimButon")
        .method("OyunEkraninaGec", &ResimButon::OyunEkraninaGec)
        .method("VideoIconKaldir", &ResimButon::VideoIconKaldir)
        .method("VideoIkonGizle", &ResimButon::VideoIkonGizle);
    r.add<OyunaGecManager>("OyunaGecManager")
        .method("PanelAc", &OyunaGecManager::PanelAc)
        .method("PanelKapat", &OyunaGecManager::PanelKapat);
    r.add<OyunaGecPopUp>("OyunaGecPopUp")
        .method("PanelAc", &OyunaGecPopUp::PanelAc)
        .method("PanelKapat", &OyunaGecPopUp::PanelKapat)
        .method("OyunaGec", &OyunaGecPopUp::OyunaGec);
}

}  // namespace soundtest
