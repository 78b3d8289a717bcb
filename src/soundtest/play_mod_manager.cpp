/*
 * Fills the play screen from the character chosen on the list, in one pass run by start. Labels
 * and pose images are found by object name, while the switch pictures come from scene fields. The
 * steps depend on each other: the credits reuse the text of the title label, and a failed pose
 * step ends the set-up.
 */
#include "soundtest/play_mod_manager.h"

#include "core/game_info.h"
#include "core/visibility.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "soundtest/selected_character.h"

namespace soundtest {
namespace {

using core::GameInfo;
using core::showOneOf;

engine::Text* findLabel(const char* name) {
    engine::Object* o = engine::Runtime::current().find(name);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

}  // namespace

std::string replaceAll(std::string text, const std::string& placeholder, const std::string& replacement) {
    // An empty placeholder would match at every position, and the loop below would never end.
    if (placeholder.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder cannot loop forever. "AA-AA" with "B" becomes "B-AA", then the search from 1
    // finds 2 and gives "B-B".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
    return text;
}

void PlayModManager::visitFields(engine::FieldVisitor& v) {
    v.field("longSoundOnToggle", longSoundOnToggle);
    v.field("longSoundOfToggle", longSoundOfToggle);
}

void PlayModManager::start() {
    SoundLongButonDuzenle();
    fillTitle();
    // Must follow fillTitle, because the credits line is built from what the title label holds by
    // then.
    fillCredits();
    // A failed pose set-up also skips the banner-text call.
    if (!fillPoses()) return;
    GameInfo::BannerTextGizle();
}

void PlayModManager::SoundLongButonDuzenle() {
    const bool longSoundOff = GameInfo::CihazdanLongSoundBilgisiAl() == 1;
    showOneOf(longSoundOnToggle, longSoundOfToggle, !longSoundOff);
}

void PlayModManager::fillTitle() {
    engine::Text* title = findLabel(kTitleLabel);
    if (!title) return;
    // Without a chosen character the label keeps its scene text, which fillCredits then picks up.
    if (const core::KarakterBilgi* k = selectedCharacter()) title->text = k->KarakterAdi;
}

void PlayModManager::fillCredits() {
    engine::Text* credits = findLabel(kCreditsLabel);
    if (!credits) return;
    engine::Text* title = findLabel(kTitleLabel);
    if (!title) {
        engine::log::error("PlayModManager: \"{}\" needs the title label \"{}\"; credits left as they are",
                           kCreditsLabel, kTitleLabel);
        return;
    }
    // The position was saved by the list button and counts from 1, so the third of 112 characters
    // ends the line with "3/112".
    const std::string line = title->text + kCreditsMiddle + std::to_string(GameInfo::SiblingIndex()) + "/" +
                             std::to_string(GameInfo::KarakterBilgileri().size());
    credits->text = replaceAll(credits->text, kCreditsPlaceholder, line);
}

bool PlayModManager::fillPoses() {
    auto& rt = engine::Runtime::current();
    const std::string path = "1_Karakterler/" + std::to_string(GameInfo::SecilenResimNo()) + "/2";
    auto poses = rt.resources().loadAll<engine::Texture>(path);
    engine::log::info("{}.....................", poses.size());
    for (int i = 0; i < kPoseCount; ++i) {
        const std::string name = "Image" + std::to_string(i + 1);
        // Tested per pose, not up front: with two pictures, Image1 and Image2 are filled and
        // hidden before the third round logs the error and stops.
        if (i >= static_cast<int>(poses.size())) {
            engine::log::error("PlayModManager: '{}' holds {} pose pictures, {} needed; set-up stopped", path,
                               poses.size(), kPoseCount);
            return false;
        }
        engine::Object* o = rt.find(name);
        engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::log::error("PlayModManager: no image \"{}\" for pose {}; set-up stopped", name, i);
            return false;
        }
        image->setTexture(poses[i]);
        o->setActive(false);
    }
    return true;
}

}  // namespace soundtest
