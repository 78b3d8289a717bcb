/*
 * Drives the rate-us popup and its star animation. start hooks the pointer releases, update
 * advances the stars while GameInfo::PuanlaPopUpAcik() is set, and the rating path records the
 * rating, opens the store page and closes through PanelKapat. counter and index are not reset by a
 * close, so a reopened popup continues the animation where it stopped, and releaseStarTextures
 * relies on index still holding the last step.
 */
#include "popups/puanla_pop_up.h"

#include <algorithm>

#include "core/game_info.h"
#include "core/open_link.h"
#include "engine/object.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/image.h"
#include "popups/pop_up_text.h"
#include "popups/star_animation.h"

namespace popups {

using core::GameInfo;

void PuanlaPopUp::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("panelArkaPlan", panelArkaPlan);
    v.field("puanlaButon", puanlaButon);
    v.field("puanlaAciklama", puanlaAciklama);
    v.field("puanlaButonText", puanlaButonText);
    v.field("yildizlar", yildizlar);
    v.field("counter", counter);
    v.field("index", index);
}

void PuanlaPopUp::start() {
    GameInfo::PrintFrameRate("PuanlaPopUp");
    engine::Ref<PuanlaPopUp> self = ref<PuanlaPopUp>();
    using Up = engine::PointerEventType;
    if (auto* background = panelArkaPlan.get())
        engine::EventTrigger::listen(*background, Up::PointerUp, [self](engine::PointerEventData& e) {
            if (auto* p = self.get()) p->ArkaPlanPointerUp(e);
        });
    if (auto* button = puanlaButon.get())
        engine::EventTrigger::listen(*button, Up::PointerUp, [self](engine::PointerEventData& e) {
            if (auto* p = self.get()) p->PuanlaPointerUp(e);
        });
}

void PuanlaPopUp::update() {
    if (!GameInfo::PuanlaPopUpAcik()) return;
    StarStep step = nextStarStep(counter);
    // counter is stored on each frame while the popup is open, but index and the stars change just
    // on multiples of kStarStepFrames.
    counter = step.counter;
    if (step.counter % kStarStepFrames != 0) return;
    index = step.index;
    auto showStar = [](const engine::Ref<engine::Object>& star, const std::shared_ptr<engine::Texture>& picture) {
        if (auto* o = star.get())
            if (auto* image = o->getComponent<engine::Image>()) image->setTexture(picture);
    };
    if (step.show == StarStep::Show::AllEmpty) {
        for (auto& star : yildizlar) showStar(star, GameInfo::Yildiz1());
    } else if (step.show == StarStep::Show::FirstLit) {
        // index can pass the number of stars: index 6 with five stars gives lit = 5. Stars beyond
        // lit keep their picture, so going back to empty depends on an AllEmpty step.
        int lit = std::min<int>(index, static_cast<int>(yildizlar.size()));
        for (int i = 0; i < lit; ++i) showStar(yildizlar[i], GameInfo::Yildiz2());
    }
}

void PuanlaPopUp::PanelAc() {
    engine::Object* root = kendisi.get();
    if (!root || GameInfo::PuanlaPopUpAcik()) return;
    root->setActive(true);
    GameInfo::PuanlaPopUpAcik() = true;
}

void PuanlaPopUp::PanelKapat() {
    engine::Object* root = kendisi.get();
    if (!root || !GameInfo::PuanlaPopUpAcik()) return;
    releaseStarTextures();
    root->setActive(false);
    GameInfo::PuanlaPopUpAcik() = false;
}

void PuanlaPopUp::PanelKapatForce() {
    engine::Object* root = kendisi.get();
    // A flag already set means a normally opened popup, which PanelKapat has to close so that the
    // flag is cleared too. PuanlaManager calls this right after making the popup, in case its root
    // came up visible.
    if (!root || GameInfo::PuanlaPopUpAcik() || !root->activeSelf()) return;
    releaseStarTextures();
    root->setActive(false);
}

void PuanlaPopUp::PuanlaPointerUp(engine::PointerEventData&) {
    // The connection is tested here and not in PuanlamaIslemleri, which rates whenever it is
    // called directly.
    if (GameInfo::internetVar()) PuanlamaIslemleri();
}

void PuanlaPopUp::ArkaPlanPointerUp(engine::PointerEventData&) { PanelKapat(); }

void PuanlaPopUp::PuanlamaIslemleri() {
    GameInfo::PuanlamaYapildiBilgisi() = 1;
    GameInfo::CihazaPuanlamaYapilmaKaydiOlustur();
    const auto& addresses = GameInfo::UygulamaPaketAdresleri();
    int own = GameInfo::UygulamaKendiIndexBilgisi();
    // An own index outside the list skips the store page, for example 4 with four addresses, but
    // the rating is still recorded and the popup closed.
    if (own >= 0 && own < static_cast<int>(addresses.size())) core::OpenLink(core::StoreLink(addresses[own]));
    PanelKapat();
}

void PuanlaPopUp::MetinDegistir(const engine::Ref<engine::Object>& go, const std::string& metin) {
    setLabel(go, metin);
}

// The counter can reach 30 (index 6) while there are fewer stars: never past the list.
void PuanlaPopUp::releaseStarTextures() {
    auto& resources = engine::Runtime::current().resources();
    int count = std::min<int>(std::max(index, 0), static_cast<int>(yildizlar.size()));
    for (int i = 0; i < count; ++i) {
        engine::Object* star = yildizlar[i].get();
        auto* image = star ? star->getComponent<engine::Image>() : nullptr;
        if (!image) continue;
        if (auto texture = image->sharedTexture()) resources.unload(texture);
    }
}

}  // namespace popups
