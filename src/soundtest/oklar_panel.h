// OklarPanel: the arrow panel of the play screen. When it starts it picks one
// of the chosen character's sound sets (a new generator per visit, so each
// visit may sing a different set) and adds four audio sources to its own
// object: source i plays clip start + i of "0_Sounds/KarakterSesleri/" and
// belongs to the arrow whose butonNumber is i + 1.
//
//   panel->newGenerator = [] { return engine::Random(42); };   // tests: a known draw
#pragma once
#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/random.h"

namespace soundtest {

class OklarPanel : public engine::Behaviour {
public:
    static constexpr int kArrowCount = 4;
    static constexpr const char* kClipFolder = "0_Sounds/KarakterSesleri/";

    std::vector<engine::Ref<engine::AudioSource>> audioSounds;

    // Makes the generator of the sound-set draw; empty: a new clock-seeded
    // one from the engine.
    std::function<engine::Random()> newGenerator;

    void start() override;

    // The first clip number chosen at start (0 before).
    int soundSetStartNumber() const { return start_; }
    // The source of arrow `butonNumber` (1 to 4), or nullptr.
    engine::AudioSource* sourceFor(int butonNumber) const;

private:
    int start_ = 0;
};

}  // namespace soundtest
