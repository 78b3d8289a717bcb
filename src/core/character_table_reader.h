// Reader of the character table file (resources/Data/KarakterBilgileri.json).
//
// Usage:
//   std::string error;
//   auto table = core::parseCharacterTable(text, error);
//   if (!table) log(error);            // names the entry and the field at fault
//   else (*table)[n - 1].KarakterAdi;  // character n is entry n - 1
//
// The file is {"characters":[{...}, ...]}; each entry has "ResimNo", "KarakterAdi",
// "SesBaslangicNumaralari" and "MusicNumaralari". Each of the two lists is written as a
// single number, an explicit array of numbers, or {"run":[a,b]} for a..b inclusive.
// Depends only on nlohmann-json and the standard library, so content tools can use it too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct CharacterEntry {
    int ResimNo = 0;
    std::string KarakterAdi;
    std::vector<int> SesBaslangicNumaralari;
    std::vector<int> MusicNumaralari;
};

// Parses the table and checks that entry i has ResimNo i + 1 and that every number in the
// lists is positive. An empty sound list is allowed (the play screen then falls back to
// clips 1 to 12); an empty music list is rejected, since a play screen needs a track.
// Returns the entries in file order, or nullopt with `error` set. Never throws.
std::optional<std::vector<CharacterEntry>> parseCharacterTable(std::string_view json, std::string& error);

}  // namespace core
