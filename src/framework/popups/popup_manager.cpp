#include "framework/popups/popup_manager.h"

#include <algorithm>

#include "engine/log.h"

namespace Quillon {

void PopupManager::visitFields(engine::FieldVisitor& v) {
    v.field("popupIds", sceneIds_);
    v.field("popups", scenePopups_);
}

void PopupManager::awake() {
    SingletonComponent::awake();
    if (sceneIds_.size() != scenePopups_.size())
        engine::log::error("[PopupController] {} popup ids for {} popups; the extra entries are left out",
                           sceneIds_.size(), scenePopups_.size());
    for (std::size_t i = 0; i < std::min(sceneIds_.size(), scenePopups_.size()); ++i)
        popupInfos.push_back({sceneIds_[i], scenePopups_[i]});
    sceneIds_.clear();
    scenePopups_.clear();
    for (const PopupInfo& info : popupInfos)
        if (Popup* popup = info.popup.get()) popup->Initialize();
}

Popup* PopupManager::Find(const std::string& id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

void PopupManager::Show(const std::string& id, std::vector<std::any> inData, Popup::PopupClosed popupClosed) {
    Popup* popup = Find(id);
    if (!popup) {
        engine::log::error("[PopupController] Popup with id {} does not exist", id);
        return;
    }
    if (popup->Show(std::move(inData), std::move(popupClosed))) activePopups.push_back(popup->ref<Popup>());
}

bool PopupManager::CloseActivePopup() {
    // A popup destroyed while open no longer counts.
    std::erase_if(activePopups, [](const engine::Ref<Popup>& p) { return p.empty(); });
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back().get();
    if (top->CanAndroidBackClosePopup()) top->Hide(true);
    return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it)
        if (*it == &popup) {
            activePopups.erase(std::next(it).base());
            return;
        }
}

void PopupManager::PuanlamaPopUpGosterilsin() {
    engine::log::info("[PopupController] The rate-us rules are not configured; PuanlamaPopUpGosterilsin does nothing.");
}

void PopupManager::PuanlamaYapildiKaydiOlustur() {
    engine::log::info(
        "[PopupController] The rate-us rules are not configured; PuanlamaYapildiKaydiOlustur does nothing.");
}

}  // namespace Quillon
