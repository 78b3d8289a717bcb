// The once-per-process start-up rule shared by the start-up behaviours
// (StartUpIslemler, MainModManager, and the character list's MainMod): each
// does its start-up work only while GameInfo::OyunBaslangic() is true and
// then clears it, so the first of them to start in a process does the work.
//
//   core::runStartUpOnce([] { core::GlobalVariable::Instance(); });
//   core::modeStartUpWork();   // what MainModManager and MainMod do
#pragma once
#include <functional>

namespace core {

// Runs `work` and clears OyunBaslangic when it was still set; true when it ran.
bool runStartUpOnce(const std::function<void()>& work);

// The start-up work of the mode screens: the GlobalVariable singleton, then
// the ReklamManager singleton. The stored records are not read here.
bool modeStartUpWork();

}  // namespace core
