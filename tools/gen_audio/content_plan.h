// Which audio files the content needs, worked out from the character table: every clip
// of every sound set (start .. start + 3), the fallback sets 1-4, 5-8 and 9-12, every
// music track a character lists plus tracks 1-32, the test track "Music1", and the
// coloring book's own sounds (framework_sounds.h).
#pragma once

#include <string>
#include <vector>

#include "core/character_table_reader.h"

namespace gen_audio {

struct AudioJob {
    enum class Kind { Clip, Music, Framework } kind;
    int number;        // clip number, track number (0 = "Music1"), or index of frameworkSoundIds()
    std::string path;  // relative to the content folder, with extension
};

constexpr int kFallbackClips = 12;
constexpr int kStandardTracks = 32;

// Music first (the longest jobs), then clips in ascending order, then the framework's sounds.
std::vector<AudioJob> planAudio(const std::vector<core::CharacterEntry>& table);

}  // namespace gen_audio
