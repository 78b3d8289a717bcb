// Resources: content loaded by resource path without extension (see
// docs/resources.md), shared while anyone holds it and cached by path.
//
//   auto tex = rt.resources().load<Texture>("1_Karakterler/7/2_1");
//   auto poses = rt.resources().loadAll<Texture>("1_Karakterler/7/2");
//   auto req = rt.resources().loadAsync<BytesAsset>("Levels/12_bytes");   // on the jobs pool
//   if (req->isDone()) use(req->asset());
//   auto once = rt.resources().readAsync<BytesAsset>("Levels/12_bytes");  // the same, never cached
//
// unload(path) forgets one cached asset (its memory goes once the last user
// lets go, and the next load reads the file again); unloadUnused() forgets
// every asset that nobody but the cache holds.
#pragma once
#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/support/job_pool.h"

namespace engine {

template <class T>
class ResourceRequest {
public:
    bool isDone() const { return done_.load(); }
    // The loaded asset (nullptr until done, or when the load failed).
    std::shared_ptr<T> asset() const {
        std::lock_guard lock(mutex_);
        return asset_;
    }
    std::string error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    void finish(std::shared_ptr<T> a, std::string err) {
        {
            std::lock_guard lock(mutex_);
            asset_ = std::move(a);
            error_ = std::move(err);
        }
        done_ = true;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> asset_;
    std::string error_;
    std::atomic<bool> done_{false};
};

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots, platform::JobPool* jobs = nullptr)
        : roots_(std::move(roots)), jobs_(jobs) {}

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // Appends a root, searched after the others (content the app writes
    // itself, such as imported pictures); a root already there is not added again.
    void addRoot(std::filesystem::path root) {
        if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(std::move(root));
    }

    // The file a resource path names, trying each ending in each root.
    std::optional<std::filesystem::path> resolve(const std::string& path,
                                                 const std::vector<std::string>& endings) const;

    template <class T>
    std::shared_ptr<T> load(const std::string& path) {
        std::string key = keyOf<T>(path);
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
        std::string error;
        auto asset = read<T>(path, error);
        if (!asset) {
            log::error("resource '{}' not loaded: {}", path, error);
            return nullptr;
        }
        cache_[key] = asset;
        if constexpr (std::is_same_v<T, Texture>)
            if (asset->encoded()) toWarm_.push_back(asset);
        return asset;
    }

    // Pictures load() left encoded are decoded on the jobs pool afterwards, a
    // few at a time in the order they were loaded: the first frame does not wait
    // for pictures it does not show, and one that comes into view later (a
    // list scrolled) is mostly decoded by then. Called once a frame, after the
    // frame is drawn (main thread).
    void warmUpPictures();
    // Pictures waiting for their background decoding (tests).
    std::size_t picturesToWarm() const { return toWarm_.size(); }

    // Every asset of the type in the folder `path`, in natural name order.
    template <class T>
    std::vector<std::shared_ptr<T>> loadAll(const std::string& path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& name : folderEntries(path, T::extensions()))
            if (auto a = load<T>(path + "/" + name)) out.push_back(a);
        return out;
    }

    // Reads and decodes on the background jobs pool (pictures included, which
    // load() leaves encoded until first drawn). The request is done, and the
    // asset joins the cache, on the main thread in the first drain of the
    // main-thread queue after the decoding (a fixed-step run: in the next
    // frame). A load the pool drops (it shut down first) ends as failed.
    // Without a pool the load happens at once.
    template <class T>
    std::shared_ptr<ResourceRequest<T>> loadAsync(const std::string& path) {
        return startAsync<T>(path, true);
    }
    // As loadAsync, but the asset neither comes from nor joins the cache: the
    // request holds the only reference, so its memory goes as soon as the
    // caller lets go of it. For large one-shot reads (level files).
    template <class T>
    std::shared_ptr<ResourceRequest<T>> readAsync(const std::string& path) {
        return startAsync<T>(path, false);
    }
    // The pool that loadAsync() uses (the device services' one); may be null.
    void setJobPool(platform::JobPool* jobs) { jobs_ = jobs; }

    // The text of a text resource, read once and let go again (settings of the
    // build read at start-up); nothing, with the load's error logged, when missing.
    std::optional<std::string> readTextOnce(const std::string& path);

    void unload(const std::string& path);
    void unload(const std::shared_ptr<Asset>& asset);
    // Returns how many assets were forgotten.
    int unloadUnused();
    std::size_t cachedCount() const { return cache_.size(); }

    // Names (without ending) of the files of a folder with the given endings, in natural order.
    std::vector<std::string> folderEntries(const std::string& path, const std::vector<std::string>& endings) const;

private:
    template <class T>
    std::shared_ptr<ResourceRequest<T>> startAsync(const std::string& path, bool cached) {
        auto request = std::make_shared<ResourceRequest<T>>();
        std::string key = keyOf<T>(path);
        if (auto it = cache_.find(key); cached && it != cache_.end()) {
            request->finish(std::static_pointer_cast<T>(it->second), "");
            return request;
        }
        auto file = resolve(path, T::extensions());
        if (!jobs_) {
            std::string error;
            auto asset = file ? decodeFile<T>(*file, path, error, true) : nullptr;
            if (!file) error = "no file for this path";
            if (asset && cached) cache_.emplace(key, asset);
            request->finish(asset, error);
            return request;
        }
        auto pending = std::make_shared<PendingLoad<T>>(request);
        std::weak_ptr<void> alive = alive_;
        jobs_->submit(
            [path, file] {
                Decoded<T> out;
                out.asset = file ? decodeFile<T>(*file, path, out.error, true) : nullptr;
                if (!file) out.error = "no file for this path";
                return out;
            },
            // On the main thread: the asset joins the cache as the request is done.
            [this, alive, pending, key, cached](platform::JobResult<Decoded<T>> result) {
                if (!result.ok()) {
                    pending->request->finish(nullptr, result.error);
                    return;
                }
                if (result.value->asset && cached && !alive.expired()) cache_.emplace(key, result.value->asset);
                pending->request->finish(std::move(result.value->asset), std::move(result.value->error));
            },
            "load " + path);
        return request;
    }
    template <class T>
    static std::string keyOf(const std::string& path) {
        return std::string(typeid(T).name()) + ":" + path;
    }
    template <class T>
    // `whole`: also the part an asset leaves for its first use (a picture's
    // pixels), for loads on the pool, whose callers want it ready.
    static std::shared_ptr<T> decodeFile(const std::filesystem::path& file, const std::string& path, std::string& error,
                                         bool whole = false) {
        auto bytes = files::readBytes(file);
        if (!bytes) {
            error = "cannot read '" + file.string() + "'";
            return nullptr;
        }
        auto asset = T::decode(std::move(*bytes), error);
        if constexpr (requires { asset->decodeNow(error); })
            if (asset && whole && !asset->decodeNow(error)) asset.reset();
        if (asset) {
            asset->setResourcePath(path);
            if constexpr (requires { asset->setSourceFile(file.string()); }) asset->setSourceFile(file.string());
        } else {
            error = "'" + file.string() + "': " + error;
        }
        return asset;
    }
    template <class T>
    std::shared_ptr<T> read(const std::string& path, std::string& error) {
        auto file = resolve(path, T::extensions());
        if (!file) {
            error = "no file for this path";
            return nullptr;
        }
        return decodeFile<T>(*file, path, error);
    }
    // Held by a background load; finishes the request as failed when the
    // job is dropped without running.
    template <class T>
    struct Decoded {
        std::shared_ptr<T> asset;
        std::string error;
    };
    template <class T>
    struct PendingLoad {
        explicit PendingLoad(std::shared_ptr<ResourceRequest<T>> r) : request(std::move(r)) {}
        ~PendingLoad() {
            if (!request->isDone()) request->finish(nullptr, "the load was cancelled");
        }
        std::shared_ptr<ResourceRequest<T>> request;
    };

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::shared_ptr<Asset>> cache_;
    platform::JobPool* jobs_ = nullptr;
    static constexpr int kWarmingJobs = 2;
    static constexpr std::size_t kPicturesPerWarmingJob = 6;
    std::deque<std::weak_ptr<Texture>> toWarm_;
    int warming_ = 0;  // background decodings running
    // Main-thread tasks of background loads check it before touching the cache.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
