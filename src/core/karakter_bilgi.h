// KarakterBilgi: one character of the sound test, as the character table
// describes it. A plain record that owns copies of its lists, so later
// changes to the caller's lists never reach it.
//
//   core::KarakterBilgi k(7, "Fıstık", {57}, {1, 2, 3});
//   int firstSet = k.SesBaslangicNumaralari.front();
#pragma once
#include <string>
#include <vector>

namespace core {

struct CharacterEntry;

class KarakterBilgi {
public:
    KarakterBilgi(int ResimNo, std::string KarakterAdi, const std::vector<int>& SesBaslangicNumaralari,
                  const std::vector<int>& MusicNumaralari);
    explicit KarakterBilgi(const CharacterEntry& entry);

    int ResimNo = 0;                          // 1 to 112; table index + 1
    std::string KarakterAdi;                  // display name
    std::vector<int> SesBaslangicNumaralari;  // start clip of each sound set (clips n..n+3)
    std::vector<int> MusicNumaralari;         // music tracks the play screen may use
};

}  // namespace core
