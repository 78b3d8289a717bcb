// The two values GameInfo derives from the local clock when it initialises.
#pragma once

namespace core {

// Rotation point of the character list: 10 x minute / 5, rounded up
// (minute 0 gives 0, 1..5 give 10, 56..59 give 120).
constexpr int staticIndexForMinute(int minute) { return minute % 5 == 0 ? (minute / 5) * 10 : (minute / 5) * 10 + 10; }

// Which residue of the character number is free of the video lock today:
// the day of the month (1..31) modulo the ad density.
constexpr int lockDayResidue(int dayOfMonth, int density) { return density > 0 ? dayOfMonth % density : 0; }

}  // namespace core
