/*
 * Finds content files under an ordered list of roots, drops cached assets, and decodes queued
 * pictures in the background. The load templates use resolve() and folderEntries() to find files
 * and keep the results in cache_, keyed by type and path. Unloading erases only the cache's
 * reference, so an asset lives on while someone else holds it. load() queues textures that are
 * still encoded in toWarm_; warmUpPictures() takes them in batches, decodes them on the job pool
 * and hands the pixels back on the main thread. The cache, the queue and the job count have no
 * lock, so they belong to that thread.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime.h"

namespace engine {
namespace {

// "2" < "10", then plain text order.
bool naturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            std::string na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
            // With leading zeros gone, the longer run of digits is the larger number, so no
            // conversion can overflow: "007" becomes "7" and sorts before "10". A run of zeros
            // becomes empty, the smallest value.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out here, so the one with nothing left sorts first: "a" before "a1". "a01"
    // and "a1" tie.
    return a.size() - i < b.size() - j;
}

bool safeRelative(const std::string& path) {
    // Resource paths come from content; they must stay inside the roots.
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    // Compares whole path components, so a name such as "a..b" is accepted.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::resolve(const std::string& path,
                                                        const std::vector<std::string>& endings) const {
    if (path.empty() || !safeRelative(path)) return std::nullopt;
    for (auto& root : roots_)
        for (auto& ending : endings) {
            // The ending is appended, not substituted, so a dot in the resource name survives.
            // Root order outranks ending order: an earlier root wins even with its last ending.
            std::filesystem::path f = root / (path + ending);
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    return std::nullopt;
}

std::vector<std::string> Resources::folderEntries(const std::string& path,
                                                  const std::vector<std::string>& endings) const {
    std::vector<std::string> names;
    if (!safeRelative(path)) return names;
    for (auto& root : roots_) {
        std::error_code ec;
        std::filesystem::path dir = root / path;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string file = entry.path().filename().string();
            for (auto& ending : endings) {
                if (ending.empty() || file.size() <= ending.size()) continue;
                if (file.compare(file.size() - ending.size(), ending.size(), ending) == 0) {
                    std::string stem = file.substr(0, file.size() - ending.size());
                    // "a.png" and "a.jpg" give one "a", since load() picks the ending itself.
                    if (std::find(names.begin(), names.end(), stem) == names.end()) names.push_back(stem);
                    break;
                }
            }
        }
        // Even an empty folder here hides its namesakes in later roots.
        break;  // the first root that has the folder wins, as for single files
    }
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

std::optional<std::string> Resources::readTextOnce(const std::string& path) {
    auto asset = load<TextAsset>(path);
    if (!asset) return std::nullopt;
    std::string text = asset->text;
    unload(path);
    return text;
}

void Resources::unload(const std::string& path) {
    // Different types can be cached under one path, so the scan goes on after a match.
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto colon = it->first.find(':');
        if (colon != std::string::npos && it->first.compare(colon + 1, std::string::npos, path) == 0)
            it = cache_.erase(it);
        else ++it;
    }
}

void Resources::unload(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Matches by identity: an async result that found its key already taken was never stored,
        // and nothing is erased for it.
        if (it->second == asset) it = cache_.erase(it);
        else ++it;
    }
}

int Resources::unloadUnused() {
    int n = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 is the cache's own reference; the weak pointers in toWarm_ do not keep an
        // asset in use.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void Resources::warmUpPictures() {
    auto* rt = Runtime::currentOrNull();
    if (!jobs_ || !rt) return;
    platform::ImageCodec* codec = rt->backend().images.get();
    // With 20 live encoded pictures queued and no job running, two jobs take 6 each and 8 wait for
    // a later call.
    while (warming_ < kWarmingJobs && !toWarm_.empty()) {
        // A few pictures a job, in the order they were loaded.
        std::vector<std::weak_ptr<Texture>> batch;
        auto bytes = std::make_shared<std::vector<std::vector<std::uint8_t>>>();
        while (batch.size() < kPicturesPerWarmingJob && !toWarm_.empty()) {
            std::shared_ptr<Texture> texture = toWarm_.front().lock();
            toWarm_.pop_front();
            if (!texture || !texture->encoded()) continue;  // gone, or drawn meanwhile
            batch.push_back(texture);
            // The job gets its own list of bytes, so it never touches a texture from a pool
            // thread.
            bytes->push_back(texture->encodedBytes());
        }
        if (batch.empty()) return;
        std::weak_ptr<void> alive = alive_;
        ++warming_;
        jobs_->submit(
            // The backend outlives the pool, which waits for its jobs when it goes.
            [codec, bytes] {
                std::vector<platform::Image> images(bytes->size());
                for (std::size_t i = 0; i < bytes->size(); ++i) {
                    std::string error;
                    // A failed decode leaves an empty image in its slot, keeping results aligned
                    // with the batch by index.
                    if (!codec->decode((*bytes)[i], images[i], error)) images[i] = {};
                }
                return images;
            },
            [this, alive, batch](platform::JobResult<std::vector<platform::Image>> result) {
                if (alive.expired()) return;
                // Frees the slot before checking the result, or failed jobs would use up the limit
                // and stop the warming.
                --warming_;
                if (!result.ok()) return;
                for (std::size_t i = 0; i < batch.size() && i < result.value->size(); ++i)
                    if (auto t = batch[i].lock()) t->adoptDecoded(std::move((*result.value)[i]));
            },
            "decode pictures in the background");
    }
}

}  // namespace engine
