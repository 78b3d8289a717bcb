/*
 * Gathers clip and track numbers in sets, so a number shared by several characters or a fallback
 * range gives one job, and the jobs come out in ascending order.
 */
#include "content_plan.h"

#include <set>

#include "framework_sounds.h"

namespace gen_audio {

std::vector<AudioJob> planAudio(const std::vector<core::CharacterEntry>& table) {
    std::set<int> clips, tracks;
    for (int n = 1; n <= kFallbackClips; ++n) clips.insert(n);
    for (int n = 1; n <= kStandardTracks; ++n) tracks.insert(n);
    for (const auto& c : table) {
        // A start of 11 adds clips 11 to 14; 11 and 12 are already fallback clips and are not
        // doubled.
        for (int start : c.SesBaslangicNumaralari)
            for (int k = 0; k < 4; ++k) clips.insert(start + k);
        tracks.insert(c.MusicNumaralari.begin(), c.MusicNumaralari.end());
    }
    std::vector<AudioJob> jobs;
    jobs.push_back({AudioJob::Kind::Music, 0, "0_Sounds/Music/Music1.ogg"});
    for (int t : tracks) jobs.push_back({AudioJob::Kind::Music, t, "0_Sounds/Music/" + std::to_string(t) + ".ogg"});
    for (int c : clips)
        jobs.push_back({AudioJob::Kind::Clip, c, "0_Sounds/KarakterSesleri/" + std::to_string(c) + ".ogg"});
    const auto& framework = frameworkSoundIds();
    // The job number is the position in the id list, which must match the cases of
    // renderFrameworkSound.
    for (size_t i = 0; i < framework.size(); ++i)
        jobs.push_back({AudioJob::Kind::Framework, static_cast<int>(i), "0_Sounds/Framework/" + framework[i] + ".ogg"});
    return jobs;
}

}  // namespace gen_audio
