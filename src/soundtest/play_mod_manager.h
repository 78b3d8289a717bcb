// PlayModManager: fills the play screen once, when it starts, for the
// character chosen on the list (GameInfo::SecilenResimNo()), in this order:
// the long-sound switch pictures from the stored value; the title label
// "KarakterAdi"; the credits label "CopyrightText", whose "AA" placeholder
// becomes "<title> Mod - Bopz Mod Test <position>/<character count>"; the
// four pose pictures into "Image1".."Image4" (each then hidden; the scene's
// animations show them); and the banner-area text.
//
// The labels are optional. A pose list shorter than four, or a missing
// "ImageN", is a content error: it is logged and ends the set-up there.
//
// Scene fields: longSoundOnToggle, longSoundOfToggle.
#pragma once
#include <string>

#include "engine/behaviour.h"

namespace soundtest {

class PlayModManager : public engine::Behaviour {
public:
    engine::Ref<engine::Object> longSoundOnToggle;
    engine::Ref<engine::Object> longSoundOfToggle;

    static constexpr const char* kTitleLabel = "KarakterAdi";
    static constexpr const char* kCreditsLabel = "CopyrightText";
    static constexpr const char* kCreditsPlaceholder = "AA";
    static constexpr const char* kCreditsMiddle = " Mod - Bopz Mod Test ";
    static constexpr int kPoseCount = 4;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

    // Stored long-sound value 1 (off) shows the "off" picture, any other the "on" one.
    void SoundLongButonDuzenle();

private:
    void fillTitle();
    void fillCredits();
    bool fillPoses();
};

// Every occurrence of `placeholder` in `text` replaced by `replacement`,
// left to right; replaced text is not searched again.
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& replacement);

}  // namespace soundtest
