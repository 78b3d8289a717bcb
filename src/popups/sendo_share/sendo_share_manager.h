// SendoShare::ShareManager: hands the screenshot and the share texts to the
// device's share sheet. A plain object with one lazily created instance.
//
//   SendoShare::ShareManager::Instance().SharePicture(path);
//
// The sheet gets the subject "Mix Gloomo Characters" and the text "I love
// this application. You should try too", two line feeds and this app's store
// web page: the store's details address (the build setting
// "Data/ShareSettings", key "storeDetailsAddress") followed by
// GameInfo::UygulamaPaketAdresi(). The request is handed over and not awaited.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace SendoShare {

inline constexpr const char* kShareSubject = "Mix Gloomo Characters";
inline constexpr const char* kShareMessage = "I love this application. You should try too";
inline constexpr const char* kShareSettingsResource = "Data/ShareSettings";

// The store's details address from the settings text, or nothing with
// `error` set. Only an https address is taken: it ends up in a link others open.
std::optional<std::string> parseStoreDetailsAddress(std::string_view json, std::string& error);

class ShareManager {
public:
    static ShareManager& Instance();

    // This app's store web page: the details address followed by
    // GameInfo::UygulamaPaketAdresi(); nothing (logged) without a usable setting.
    static std::optional<std::string> StoreWebLink();
    // The text of a share: the message, two line feeds, the store web link.
    // Without a usable setting (logged) the link is left out.
    static std::string ShareTextWithStoreLink();

    // Shows the share sheet with the file at path and the share texts, then
    // clears GameInfo::ShareMetotBaslatildi().
    void SharePicture(const std::string& path);
    // Shows the share sheet with the share text and this subject, no file.
    // False when there is no store link to share (logged) or the sheet could
    // not be shown.
    bool ShareStoreLink(const std::string& subject);
    // Sharing a text alone offers nothing here.
    void ShareText(const std::string&) {}

private:
    ShareManager() = default;
};

}  // namespace SendoShare
