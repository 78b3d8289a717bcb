// GlobalVariable: the lazily created process-wide singleton whose creation
// runs the once-per-process set-up (device type, frame rate, the stored
// sound and rating records, the lock day, the rate-us stars). It has no
// fields of its own.
//
//   core::GlobalVariable::Instance();   // first call sets up, later calls just return it
#pragma once
#include <memory>

namespace core {

class GlobalVariable {
public:
    static GlobalVariable& Instance();
    // Test support: forgets the singleton, so the next Instance() sets up again.
    static void resetForTesting();

private:
    GlobalVariable() = default;
    static std::unique_ptr<GlobalVariable>& slot();
    void setUp();
};

}  // namespace core
