// InternetManager: the connectivity monitor placed in the app's scenes. It
// keeps GameInfo::internetVar() current, shows and hides its scene's
// no-connection popup, starts the ads the first time a connection is seen and
// again whenever it returns, reloads missing ads, refreshes the banner once
// its lifetime has passed, and decides at each resume whether an app-open ad
// follows. Everything is counted in frames with internetCounter (from 250):
//
//   frame:   4   15  ...  51 (full check, counter back to 50)  ...  302 ...
//   sample whenever the counter mod 11 is 1; a full-check step once it passes
//   300. A check that finds the connection back sets the counter to -80, and
//   negative values never sample.
//
// internetType or internetType_Boyama non-zero: the monitor never opens the
// popup, and its sampling never closes it (a full check that sees a
// connection still does). The scene object is named "InternetManager"; the
// back key closes the popup through its Panel side (PanelKapat), which is
// InternetPopUp::SadecePanelKapat().
//
// Scene fields: internetPopUp (template of the popup, instantiated under this
// object when the monitor starts; its button "Panel/Window/HomeButton" opens the home
// screen), popupManager, internetType, internetType_Boyama, internetCounter.
#pragma once
#include "ads/internet_pop_up.h"
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/handle.h"

namespace ads {

class InternetManager : public engine::Behaviour, public core::Panel {
public:
    engine::TemplateRef internetPopUpTemplate;  // scene field "internetPopUp"
    engine::Ref<InternetPopUp> internetPopUp;   // the instance, once started
    engine::Ref<engine::Object> popupManager;   // kept, not used
    int internetType = 0;
    int internetType_Boyama = 0;
    int internetCounter = 250;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override { InternetYokkenInternetKontrolEt(); }
    void onApplicationPause(bool paused) override;

    // One frame of sampling and, when due, the full-check step and banner refresh.
    void InternetYokkenInternetKontrolEt();
    // The full check on the reachability read now.
    void InternetKontrol2021();
    // The resume routine: 0.1 s later, the app-open rule once more.
    engine::Routine ShowAppOpenAdWithDelay();
    void OpenHomePage();

    // Panel: the popup of this monitor (nothing when it has none).
    void PanelAc() override;
    void PanelKapat() override;

    // An app-open ad is due on return: the app went to the background
    // (AppBackground 1, FullAdClicked 0) or a full-screen ad or banner was
    // clicked (FullAdClicked 1, AppBackground 0).
    static bool appOpenDueOnReturn();

private:
    // Whether this monitor may open the popup (and its sampling may close it).
    bool drivesPopup() const { return internetType == 0 && internetType_Boyama == 0; }
    static bool adsMissing();
};

}  // namespace ads
