/*
 * Opens and closes the no-connection popup, keeping its root, its animation and the shared flag
 * GameInfo::InternetYokPopUpAcik() in step. The flag guards both directions: opening needs it
 * clear and closing needs it set, so repeated calls change nothing.
 */
#include "ads/internet_pop_up.h"

#include "core/game_info.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace ads {

using core::GameInfo;

void InternetPopUp::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("animatingImage", animatingImage);
    v.field("internetUyariBaslik", internetUyariBaslik);
    v.field("internetUyariAciklama", internetUyariAciklama);
    v.field("tamamButonText", tamamButonText);
    v.field("InternetMetinDegistirildi", InternetMetinDegistirildi);
}

// The popup's own root is checked because the flag is shared: a closed popup that is destroyed
// must not clear the flag of another one that is open.
void InternetPopUp::onDestroy() {
    engine::Object* root = kendisi.get();
    if (root && root->activeSelf()) GameInfo::InternetYokPopUpAcik() = false;
}

void InternetPopUp::setAnimating(bool on) {
    engine::Object* image = animatingImage.get();
    if (!image) return;
    // The image and its Animator are optional; without them the popup still opens and closes.
    if (auto* animator = image->getComponent<engine::Animator>()) animator->setEnabled(on);
}

void InternetPopUp::PanelAc() {
    engine::Object* root = kendisi.get();
    if (!root || GameInfo::InternetYokPopUpAcik()) return;
    root->setActive(true);
    setAnimating(true);
    engine::log::info("GameInfo.internetYokUyariPanelAcik = true yaptık");
    GameInfo::InternetYokPopUpAcik() = true;
    InternetMetinDegistirildi = true;
}

void InternetPopUp::PanelKapat() {
    engine::Object* root = kendisi.get();
    // With the flag clear this returns before touching the root or the animation.
    if (!root || !GameInfo::InternetYokPopUpAcik()) return;
    root->setActive(false);
    setAnimating(false);
    GameInfo::InternetYokPopUpAcik() = false;
}

void InternetPopUp::SadecePanelKapat() { PanelKapat(); }

void InternetPopUp::YaziDegistir(const engine::Ref<engine::Object>& go, const std::string& metin) {
    engine::Object* o = go.get();
    if (!o) return;
    if (auto* label = o->getComponent<engine::Text>()) label->text = metin;
}

}  // namespace ads
