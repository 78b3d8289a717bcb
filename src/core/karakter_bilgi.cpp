/*
 * Both constructors end in one initialiser list, which moves the name out of its by-value
 * parameter and copies the two lists.
 */
#include "core/karakter_bilgi.h"

#include <utility>

#include "core/character_table_reader.h"

namespace core {

KarakterBilgi::KarakterBilgi(int resimNo, std::string karakterAdi, const std::vector<int>& sesBaslangicNumaralari,
                             const std::vector<int>& musicNumaralari)
    : ResimNo(resimNo), KarakterAdi(std::move(karakterAdi)),
      SesBaslangicNumaralari(sesBaslangicNumaralari.begin(), sesBaslangicNumaralari.end()),
      MusicNumaralari(musicNumaralari.begin(), musicNumaralari.end()) {}

// The entry is left unchanged, because its name is copied into that parameter before the move.
KarakterBilgi::KarakterBilgi(const CharacterEntry& entry)
    : KarakterBilgi(entry.ResimNo, entry.KarakterAdi, entry.SesBaslangicNumaralari, entry.MusicNumaralari) {}

}  // namespace core
