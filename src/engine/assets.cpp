/*
 * Holds pictures and sounds as encoded bytes and turns them into backend resources when they are
 * first needed. A Texture decodes its bytes in image() and uploads the result in gpu(). An
 * AudioClip is opened either at once by clip() or on the jobs pool by openInBackground(), whose
 * result ready() collects. Both reach the backend through the current Runtime, which may be
 * absent, and both remember a failure so that it is not tried again.
 */
#include "engine/assets.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

Texture::~Texture() {
    // With no runtime left there is no renderer to hand the texture back to.
    if (gpu_)
        if (auto* rt = Runtime::currentOrNull()) rt->backend().render->destroyTexture(gpu_);
}

Texture::Texture(std::vector<std::uint8_t> encoded, int width, int height)
    : encoded_(std::move(encoded)), encodedWidth_(width), encodedHeight_(height) {}

bool Texture::decodeNow(std::string& error) const {
    // Once the bytes are gone, further calls just repeat the earlier outcome.
    if (encoded_.empty()) return !failed_;
    auto* rt = Runtime::currentOrNull();
    platform::Image image;
    if (!rt) error = "no runtime to decode pictures";
    else if (rt->backend().images->decode(encoded_, image, error)) image_ = std::move(image);
    // Covers a missing runtime, a decoder error and an empty result alike. As the bytes are
    // dropped next, none of these is retried.
    failed_ = image_.empty();
    std::vector<std::uint8_t>().swap(encoded_);  // decoded or not, the bytes are done with
    return !failed_;
}

const platform::Image& Texture::image() const {
    std::string error;
    // decodeNow() empties encoded_, so the error is logged once however often the image is asked
    // for.
    if (!encoded_.empty() && !decodeNow(error))
        log::error("resource '{}' not loaded: '{}': {}", resourcePath(), file_, error);
    return image_;
}

platform::TextureId Texture::gpu() {
    if (image().empty()) return 0;
    if (!dirty_) return gpu_;
    auto* rt = Runtime::currentOrNull();
    // dirty_ stays set, so a later call with a runtime still uploads the picture.
    if (!rt) return 0;
    auto& render = *rt->backend().render;
    // A changed picture is uploaded into the existing texture, so its id stays the same.
    if (gpu_) render.updateTexture(gpu_, image_);
    else gpu_ = render.createTexture(image_);
    dirty_ = false;
    return gpu_;
}

std::shared_ptr<Texture> Texture::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    auto* rt = Runtime::currentOrNull();
    if (!rt) {
        error = "no runtime to decode pictures";
        return nullptr;
    }
    int width = 0, height = 0;
    // Reads only the size, leaving the pixels to decodeNow(); damage further into the data shows
    // up there.
    if (!rt->backend().images->readSize(bytes, width, height, error)) return nullptr;
    return std::make_shared<Texture>(std::move(bytes), width, height);
}

AudioClip::~AudioClip() {
    if (clip_)
        if (auto* rt = Runtime::currentOrNull()) rt->backend().audio->releaseClip(clip_);
}

void AudioClip::fail(const std::string& error) {
    // Makes clip(), ready() and openInBackground() return early from now on, so the error is
    // logged once.
    failed_ = true;
    log::error("audio clip '{}': {}", resourcePath(), error);
}

platform::ClipId AudioClip::clip() {
    if (clip_ || failed_) return clip_;
    auto* rt = Runtime::currentOrNull();
    if (!rt) return 0;
    // Collects a background result that is already finished, which may also be a failure; clip_ is
    // then 0.
    if (ready()) return clip_;
    // Wanted now: decode here; a background result still on its way is dropped.
    opening_.reset();
    std::string error;
    clip_ = rt->backend().audio->loadClip(*bytes_, error);
    if (!clip_) fail(error);
    return clip_;
}

bool AudioClip::openInBackground() {
    // false means only that nothing was started: the clip may be open, failed, on its way or small
    // enough to leave to clip().
    if (clip_ || failed_ || opening_ || bytes_->size() < kBackgroundBytes) return false;
    auto* rt = Runtime::currentOrNull();
    if (!rt || !rt->backend().audio->decodesOffThread() || !rt->services().jobs) return false;
    auto opening = std::make_shared<Opening>();
    platform::AudioOutput* out = rt->backend().audio.get();
    // Ends the opening as failed when the pool drops the job, or its result,
    // without handing the result over.
    struct Cancelled {
        explicit Cancelled(std::shared_ptr<Opening> o) : opening(std::move(o)) {}
        // A copy's destructor would mark the opening done while the job was still running. The
        // callback therefore holds the guard through a shared_ptr, and it ends once, with the last
        // copy of the callback.
        Cancelled(const Cancelled&) = delete;
        Cancelled& operator=(const Cancelled&) = delete;
        std::shared_ptr<Opening> opening;
        ~Cancelled() {
            if (opening->done) return;
            opening->error = "the load was cancelled";
            opening->done = true;
        }
    };
    // The backend (and so the output) outlives the jobs pool, which waits for
    // running jobs. The job fills the opening; the done callback, on the main
    // thread, is what makes it done for ready().
    rt->services().jobs->submit(
        [out, opening, bytes = bytes_] { opening->decoded = out->decodeClip(*bytes, opening->error); },
        [guard = std::make_shared<Cancelled>(opening)](const std::string& error) {
            Opening& o = *guard->opening;
            if (!error.empty()) {
                o.decoded.reset();
                o.error = error;
            }
            o.done = true;
        },
        "decode the sound " + resourcePath());
    opening_ = std::move(opening);
    return true;
}

// true means settled, whether open or failed. Without a background opening it stays false until
// clip() is called.
bool AudioClip::ready() {
    if (clip_ || failed_) return true;
    if (!opening_ || !opening_->done) return false;
    auto opening = std::move(opening_);
    auto* rt = Runtime::currentOrNull();
    if (opening->decoded && rt) clip_ = rt->backend().audio->addClip(std::move(opening->decoded));
    // clip_ is still 0 if decoding failed, the runtime is gone or the output refused the sound;
    // only some of these leave an error text.
    if (!clip_) fail(opening->error.empty() ? "the clip could not be opened" : opening->error);
    return true;
}

double AudioClip::length() {
    // Opens the clip if need be, so asking for the length can decode the whole sound on the
    // calling thread.
    platform::ClipId c = clip();
    auto* rt = Runtime::currentOrNull();
    return c && rt ? rt->backend().audio->clipLength(c) : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    // Only the size is checked here; bytes that are not a usable sound fail when the clip is
    // opened.
    if (bytes.size() < 12) {
        error = "audio file too short";
        return nullptr;
    }
    auto a = std::make_shared<AudioClip>();
    a->bytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return a;
}

}  // namespace engine
