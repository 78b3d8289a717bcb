/*
 * Runs the online exit popup: start connects the buttons, PanelAc picks an app to advertise and
 * then shows the root, and PanelKapat hides it. The pick is kept in the scene fields, in GameInfo
 * as the previous index for the next pick, and in the UygulamaReklamResmi as its link id.
 */
#include "popups/oyundan_cikis_pop_up_internetli.h"

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "popups/advertised_app_pick.h"

namespace popups {

using core::GameInfo;

void OyundanCikisPopUpInternetli::visitFields(engine::FieldVisitor& v) {
    ExitPopUpBase::visitFields(v);
    v.field("digerUygulamalarText", digerUygulamalarText);
    v.field("uygulamaReklamResmi", uygulamaReklamResmi);
    v.field("digerUygulamalarButon", digerUygulamalarButon);
    v.field("uygulamalarArray", uygulamalarArray);
    v.field("rasgeleUygulamaIndexi", rasgeleUygulamaIndexi);
    v.field("counter", counter);
}

void OyundanCikisPopUpInternetli::start() {
    GameInfo::PrintFrameRate("OyundanCikisPopUpInternetli");
    onPointerUp(evetButon, &OyundanCikisPopUpInternetli::OyundanCikisYap);
    onPointerUp(hayirButon, &OyundanCikisPopUpInternetli::PanelKapat);
    if (auto* button = digerUygulamalarButon.get()) {
        // The listener holds a handle instead of this, so a release that arrives after the popup
        // is destroyed finds nothing and is ignored.
        engine::Ref<OyundanCikisPopUpInternetli> self = ref<OyundanCikisPopUpInternetli>();
        engine::EventTrigger::listen(*button, engine::PointerEventType::PointerUp, [self](engine::PointerEventData& e) {
            if (auto* p = self.get()) p->DigerUygulamalarButonPointerUp(e);
        });
    }
}

void OyundanCikisPopUpInternetli::PanelAc() {
    // Runs before the open test, so a second PanelAc changes the advert while leaving the root and
    // the flag as they are.
    RasgeleUygulamaReklamiOlustur();
    engine::Object* root = kendisi.get();
    if (!root || GameInfo::OyundanCikisPopUpAcikInternetli()) return;
    root->setActive(true);
    GameInfo::OyundanCikisPopUpAcikInternetli() = true;
}

void OyundanCikisPopUpInternetli::PanelKapat() {
    engine::Object* root = kendisi.get();
    if (!root || !GameInfo::OyundanCikisPopUpAcikInternetli()) return;
    GameInfo::OyundanCikisPopUpAcikInternetli() = false;
    root->setActive(false);
}

void OyundanCikisPopUpInternetli::DigerUygulamalarButonPointerUp(engine::PointerEventData&) {
    auto& rt = engine::Runtime::current();
    rt.loadScene(kOtherAppsScene);
    // PanelKapat is not called on this path, and a flag left true would make the next PanelAc
    // return before showing the root.
    GameInfo::OyundanCikisPopUpAcikInternetli() = false;
    rt.resources().unloadUnused();
}

void OyundanCikisPopUpInternetli::RasgeleUygulamaReklamiOlustur() {
    auto& rt = engine::Runtime::current();
    engine::Random rng = rt.newClockSeededRandom();
    AdvertisedAppPick pick = pickAdvertisedApp(static_cast<int>(GameInfo::UygulamaPaketAdresleri().size()),
                                               GameInfo::UygulamaKendiIndexBilgisi(),
                                               GameInfo::oncekiRasgeleCikisIndex(), rng);
    uygulamalarArray = pick.candidates;
    counter = 0;
    // A negative index means nothing was picked: the earlier index, link id and picture stay,
    // though uygulamalarArray and counter have already been replaced.
    if (pick.index < 0) {
        engine::log::warning("OyundanCikisPopUpInternetli: the store addresses name no other app to advertise");
        return;
    }
    rasgeleUygulamaIndexi = pick.index;
    GameInfo::oncekiRasgeleCikisIndex() = pick.index;

    auto* ad = uygulamaReklamResmi.get();
    if (!ad) return;
    // The link id and the picture come from one index: a pick of 3 sets id 3 and loads the path
    // ending in yeniReklam3.
    ad->uygulamaIdBilgisi = rasgeleUygulamaIndexi;
    // A missing picture leaves the image empty; the link still follows the pick.
    auto picture = rt.resources().load<engine::Texture>(kAdPicturePath + std::to_string(rasgeleUygulamaIndexi));
    engine::Object* pictureObject = ad->kendisi.get() ? ad->kendisi.get() : &ad->object();
    if (auto* image = pictureObject->getComponent<engine::Image>()) image->setTexture(picture);
    if (picture) rt.resources().unload(picture);
}

}  // namespace popups
