// The table entry of the character chosen on the selection screen
// (GameInfo::SecilenResimNo(), character n being entry n - 1).
//
//   if (const auto* k = soundtest::selectedCharacter()) title->text = k->KarakterAdi;
#pragma once
#include "core/karakter_bilgi.h"

namespace soundtest {

// nullptr, with an error logged, when the number is outside the table.
const core::KarakterBilgi* selectedCharacter();

}  // namespace soundtest
