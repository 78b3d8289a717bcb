// Registers the character sound test's behaviours under their scene-file
// names, with the operations scenes bind to their buttons and triggers.
//
//   soundtest::registerSoundtestComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace soundtest {

void registerSoundtestComponents(engine::Runtime& runtime);

}  // namespace soundtest
