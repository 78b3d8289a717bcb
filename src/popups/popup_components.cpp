#include "popups/popup_components.h"

#include "engine/runtime.h"
#include "popups/settings_manager.h"
#include "popups/settings_popup.h"
#include "popups/share_operation.h"

namespace popups {

void registerPopupComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    r.add<SettingsManager>("SettingsManager")
        .method("PanelAc", &SettingsManager::PanelAc)
        .method("PanelKapat", &SettingsManager::PanelKapat);
    r.add<SettingsPopUp>("SettingsPopUp")
        .method("PanelAc", &SettingsPopUp::PanelAc)
        .method("PanelKapat", &SettingsPopUp::PanelKapat)
        .method("musicAc", &SettingsPopUp::musicAc)
        .method("musicKapat", &SettingsPopUp::musicKapat)
        .method("longSoundAc", &SettingsPopUp::longSoundAc)
        .method("longSoundKapat", &SettingsPopUp::longSoundKapat);
    r.add<ShareOperation>("ShareOperation").method("ButtonClick", &ShareOperation::ButtonClick);
}

}  // namespace popups
