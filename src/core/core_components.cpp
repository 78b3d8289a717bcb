/*
 * Makes the app core known to an engine runtime: behaviour types go into its registry under text
 * names, some with methods that can be reached by name, and a dump section and a system are added
 * to the runtime itself. The names are plain strings that the compiler does not check against the
 * classes, so renaming a class leaves its registered name as it was.
 */
#include "core/core_components.h"

#include <memory>

#include "core/bottom_bars_screen_fit.h"
#include "core/ekran_boyutu_duzenle.h"
#include "core/game_info_dump.h"
#include "core/game_mod_maganer.h"
#include "core/geri_buton_manager.h"
#include "core/intro_progress_bar.h"
#include "core/loading_progress_bar.h"
#include "core/main_mod_manager.h"
#include "core/nested_scroll_view.h"
#include "core/scene_change_flags.h"
#include "core/snap_scrolling.h"
#include "core/start_up_islemler.h"
#include "core/yeni_acilis_ekran_gecis_buton.h"
#include "engine/runtime.h"

namespace core {

void registerCoreComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    r.add<StartUpIslemler>("StartUpIslemler");
    r.add<MainModManager>("MainModManager");
    r.add<GameModMaganer>("GameModMaganer");
    r.add<IntroProgressBar>("IntroProgressBar");
    r.add<ProgressBar>("ProgressBar");
    // The type given to add must be complete, which is why each behaviour's header is included
    // above.
    r.add<YeniAcilisEkranGecisButon>("YeniAcilisEkranGecisButon")
        .method("ButonIslem", &YeniAcilisEkranGecisButon::ButonIslem);
    r.add<EkranBoyutuDuzenle>("EkranBoyutuDuzenle");
    r.add<EkranBoyut_Boyama>("EkranBoyut_Boyama");
    r.add<EkranBoyutuDuzenle_DigerUygulamalar>("EkranBoyutuDuzenle_DigerUygulamalar");
    r.add<NestedScrollView>("NestedScrollView");
    r.add<SnapScrolling>("SnapScrolling")
        .method("UpdateScroll", &SnapScrolling::UpdateScroll)
        .method("ScrollingStarted", &SnapScrolling::ScrollingStarted)
        .method("ScrollingEnded", &SnapScrolling::ScrollingEnded);
    // GeriButonClick is overloaded, so the cast picks the version without parameters; a bare
    // member address would be ambiguous here.
    r.add<GeriButonManager>("GeriButonManager")
        .method("GeriButonClick", static_cast<void (GeriButonManager::*)()>(&GeriButonManager::GeriButonClick))
        .method("OncekiEkranaGit", &GeriButonManager::OncekiEkranaGit);
    r.add<BackToNewMain>("BackToNewMain");
    // Passes the function itself; nothing is written to a dump at this point.
    rt.addDumpSection("gameInfo", describeGameInfo);
    // Ownership of the system moves to the runtime.
    rt.addSystem(std::make_unique<SceneChangeFlags>());
}

}  // namespace core
