// The rate-us ask rule shared by the character list and the coloring book:
// each chance to ask raises the stored ask counter (GameInfo::ResimBitirmeAdedi);
// when counter mod period = period - 1 the popup is due, the counter goes
// back to 0 in memory (the stored counter keeps its value) and the period
// (GameInfo::rateUsCounter, 3 at start) grows by 1. With the start values the
// popup is due on the 2nd chance, then after 3 more, then after 4 more...
// The callers check the connection and the rated flag first.
//
//   if (online && GameInfo::PuanlamaYapildiBilgisi() == 0 && core::RateUsAskDue()) openThePopup();
#pragma once

namespace core {

// Raises the counter; true when the popup is due now (counter and period already moved on).
bool RateUsAskDue();

}  // namespace core
