// MainModManager: start-up behaviour of a mode screen. When it starts and the
// process's start-up work is still to do, it creates the GlobalVariable and
// ReklamManager singletons (the stored records are left to the opening screen).
#pragma once
#include "engine/behaviour.h"

namespace core {

class MainModManager : public engine::Behaviour {
public:
    void start() override { UygulamaIlkAcilisIslemleri(); }
    void UygulamaIlkAcilisIslemleri();
};

}  // namespace core
