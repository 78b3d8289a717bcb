// gen_audio: synthesises the sound test's voice clips and music tracks into the content
// folder. Usage:
//   gen_audio --table resources/Data/KarakterBilgileri.json --out build/content
//             [--manifest FILE] [--jobs N]
// Files whose bytes are unchanged are not rewritten. With --manifest, the list of files
// written by the previous run is read from FILE, files no longer needed are removed, and
// FILE is rewritten with the new list (the build uses it as its stamp).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clip_arrangement.h"
#include "content_plan.h"
#include "framework_sounds.h"
#include "half_rate.h"
#include "music_arrangement.h"
#include "ogg_writer.h"
#include "platform/support/atomic_file.h"
#include "timing.h"

namespace fs = std::filesystem;
using namespace gen_audio;

namespace {

struct Options {
    fs::path table, out, manifest;
    unsigned jobs = 0;
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--table" && (v = value())) o.table = v;
        else if (a == "--out" && (v = value())) o.out = v;
        else if (a == "--manifest" && (v = value())) o.manifest = v;
        else if (a == "--jobs" && (v = value())) o.jobs = static_cast<unsigned>(std::max(1, std::atoi(v)));
        else return false;
    }
    return !o.table.empty() && !o.out.empty();
}

std::string readFile(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Clips are written at half the rate when their top band is empty (half_rate.h). Music tracks
// always are: their hats and shakers put the band above 10.5 kHz at about -33 dB, but for
// the same size a 22.05 kHz track keeps more of the signal (measured against the render:
// 21 dB at quality 0.3, where a 44.1 kHz track of that size, at quality 0.0, keeps 18 dB).
std::string encodeLoop(const std::vector<const std::vector<float>*>& channels, bool music, float halfRateQuality) {
    if (!music && !fitsHalfRate(channels)) return encodeOggVorbis(channels, kSampleRate, kFullRateClipQuality);
    std::vector<std::vector<float>> halves;
    for (const auto* c : channels) halves.push_back(halveLoopRate(*c));
    std::vector<const std::vector<float>*> half;
    for (const auto& c : halves) half.push_back(&c);
    return encodeOggVorbis(half, kHalfSampleRate, halfRateQuality);
}

std::string render(const AudioJob& job) {
    if (job.kind == AudioJob::Kind::Clip) {
        std::vector<float> clip = renderClip(job.number);
        const float quality = layerOfClip(job.number) == Layer::Voice ? kHalfRateVoiceQuality : kVorbisQuality;
        return encodeLoop({&clip}, false, quality);
    }
    if (job.kind == AudioJob::Kind::Framework) {
        // Effects are short and not loops; they stay at the full rate.
        std::vector<std::vector<float>> sound = renderFrameworkSound(job.number);
        std::vector<const std::vector<float>*> channels;
        for (const auto& c : sound) channels.push_back(&c);
        return encodeOggVorbis(channels, kSampleRate);
    }
    StereoTrack music = renderMusicTrack(job.number);
    return encodeLoop({&music.left, &music.right}, true, kMusicQuality);
}

// Removes files the previous run wrote that this run no longer produces.
int removeStale(const Options& o, const std::vector<AudioJob>& jobs) {
    if (o.manifest.empty()) return 0;
    bool ok = false;
    std::istringstream previous(readFile(o.manifest, ok));
    if (!ok) return 0;
    std::set<std::string> current;
    for (const auto& j : jobs) current.insert(j.path);
    int removed = 0;
    for (std::string line; std::getline(previous, line);) {
        // Only plain relative paths below the content folder are ever removed.
        fs::path rel(line);
        if (line.empty() || current.count(line) || rel.is_absolute() || line.find("..") != std::string::npos) continue;
        std::error_code ec;
        if (fs::remove(o.out / rel, ec)) ++removed;
    }
    return removed;
}

bool writeManifest(const Options& o, const std::vector<AudioJob>& jobs, std::string& error) {
    if (o.manifest.empty()) return true;
    std::string text;
    for (const auto& j : jobs) text += j.path + "\n";
    // Always rewritten, even if unchanged: the build compares its time with the inputs.
    return platform::writeFileAtomically(o.manifest, text, error);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: gen_audio --table FILE --out DIR [--manifest FILE] [--jobs N]\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    bool ok = false;
    std::string text = readFile(o.table, ok);
    if (!ok) {
        std::fprintf(stderr, "gen_audio: cannot read %s\n", o.table.string().c_str());
        return 1;
    }
    std::string error;
    auto table = core::parseCharacterTable(text, error);
    if (!table) {
        std::fprintf(stderr, "gen_audio: %s: %s\n", o.table.string().c_str(), error.c_str());
        return 1;
    }
    const std::vector<AudioJob> jobs = planAudio(*table);

    std::atomic<size_t> next{0};
    std::atomic<int> written{0}, unchanged{0};
    std::mutex errorsLock;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const AudioJob& job = jobs[i];
            std::string why;
            platform::WriteOutcome result = platform::WriteOutcome::Failed;
            try {
                result = platform::writeFileIfChanged(o.out / job.path, render(job), why);
            } catch (const std::exception& e) {
                why = e.what();
            }
            if (result == platform::WriteOutcome::Written) ++written;
            if (result == platform::WriteOutcome::Unchanged) ++unchanged;
            if (result == platform::WriteOutcome::Failed) {
                std::lock_guard<std::mutex> lock(errorsLock);
                errors.push_back(job.path + ": " + why);
            }
        }
    };
    unsigned threads = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    for (const auto& e : errors) std::fprintf(stderr, "gen_audio: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    int removed = removeStale(o, jobs);
    if (!writeManifest(o, jobs, error)) {
        std::fprintf(stderr, "gen_audio: %s\n", error.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("gen_audio: %zu files (%d written, %d unchanged, %d stale removed) in %.1f s on %u threads\n",
                jobs.size(), written.load(), unchanged.load(), removed, seconds, threads);
    return 0;
}
