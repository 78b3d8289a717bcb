// Asset types loaded by resource path (see resources.h). Each type says which
// file endings it is stored under and how its bytes become the asset; decoding
// runs on any thread, so nothing here touches the GPU or the mixer (textures
// upload and clips open on first use, on the main thread).
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/instance_counter.h"
#include "platform/devices/audio_output.h"
#include "platform/devices/pixel_image.h"
#include "platform/devices/render_device.h"

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& resourcePath() const { return path_; }
    void setResourcePath(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

struct TextAsset : Asset {
    std::string text;
    static std::vector<std::string> extensions() { return {".txt", ".json"}; }
    static std::shared_ptr<TextAsset> decode(std::vector<std::uint8_t> bytes, std::string&) {
        auto a = std::make_shared<TextAsset>();
        a->text.assign(bytes.begin(), bytes.end());
        return a;
    }
};

struct BytesAsset : Asset {
    std::vector<std::uint8_t> bytes;
    static std::vector<std::string> extensions() { return {".bytes", ""}; }
    static std::shared_ptr<BytesAsset> decode(std::vector<std::uint8_t> bytes, std::string&) {
        auto a = std::make_shared<BytesAsset>();
        a->bytes = std::move(bytes);
        return a;
    }
};

// A picture. One loaded from a file stays encoded until its pixels are first
// needed (it is drawn, or image() is read), so pictures that are never shown
// are never decoded; its size comes from the file's header, for layout before
// that. The GPU copy is made the first time it is drawn.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(platform::Image image) : image_(std::move(image)) {}
    // A picture still in its file's bytes, of the size its header gives.
    Texture(std::vector<std::uint8_t> encoded, int width, int height);
    ~Texture() override;
    // The header's size while encoded; 0 once decoding has failed.
    int width() const { return encoded_.empty() ? image_.width : encodedWidth_; }
    int height() const { return encoded_.empty() ? image_.height : encodedHeight_; }
    // The pixels, decoded on first use (main thread); empty when they cannot be decoded.
    const platform::Image& image() const;
    bool encoded() const { return !encoded_.empty(); }
    // The file's pixels could not be decoded (reported once, when first needed).
    bool failed() const { return failed_; }
    // The file it came from, named in the error logged when decoding fails.
    void setSourceFile(std::string file) { file_ = std::move(file); }
    // Decodes the pixels now if still encoded; false with the codec's error
    // when they cannot be (then the picture is empty from now on).
    bool decodeNow(std::string& error) const;
    // The file's bytes while encoded (to decode them elsewhere); empty once decoded.
    const std::vector<std::uint8_t>& encodedBytes() const { return encoded_; }
    // Takes the pixels of encodedBytes() decoded elsewhere (a background job);
    // nothing changes once decoded, or for empty pixels (then the first use
    // decodes, and reports the failure).
    void adoptDecoded(platform::Image image) {
        if (encoded_.empty() || image.empty()) return;
        image_ = std::move(image);
        std::vector<std::uint8_t>().swap(encoded_);
        dirty_ = true;
    }
    // Replaces the pixels (generated textures); the GPU copy follows on next use.
    void setImage(platform::Image image) {
        image_ = std::move(image);
        encoded_.clear();
        failed_ = false;
        dirty_ = true;
    }
    // The GPU texture, created or refreshed on demand (main thread).
    platform::TextureId gpu();

    static std::vector<std::string> extensions() { return {".png", ".jpg"}; }
    // Reads the header only; the pixels follow on first use.
    static std::shared_ptr<Texture> decode(std::vector<std::uint8_t> bytes, std::string& error);

private:
    mutable platform::Image image_;
    mutable std::vector<std::uint8_t> encoded_;  // the file's bytes until decoded
    int encodedWidth_ = 0;
    int encodedHeight_ = 0;
    std::string file_;
    mutable bool failed_ = false;
    platform::TextureId gpu_ = 0;
    bool dirty_ = true;
    InstanceCounter<Texture> counted_;
};

// An audio clip: the file's bytes, opened in the mixer on first play. Where
// the mixer's decoding is worth it, openInBackground() decodes on the jobs
// pool instead and ready() turns true once the clip can play.
class AudioClip : public Asset {
public:
    ~AudioClip() override;
    const std::vector<std::uint8_t>& bytes() const { return *bytes_; }
    // The mixer's clip (main thread); 0 when the bytes cannot be decoded.
    // Decodes at once when no background opening has finished.
    platform::ClipId clip();
    double length();  // seconds

    // Starts decoding on the jobs pool; false (nothing started) when the
    // output decodes on the main thread only, there is no pool, the file is
    // short (kBackgroundBytes), or the clip is open, has failed or is already opening.
    bool openInBackground();
    // The clip is open, or has failed (then clip() is 0); adopts a finished
    // background decoding (main thread).
    bool ready();
    bool opening() const { return opening_ != nullptr; }
    // Files past this size are long enough that decoding them holds up a frame.
    static constexpr std::size_t kBackgroundBytes = 64 * 1024;

    static std::vector<std::string> extensions() { return {".wav", ".ogg"}; }
    static std::shared_ptr<AudioClip> decode(std::vector<std::uint8_t> bytes, std::string& error);

private:
    // Shared with the background job, which may outlive the clip.
    struct Opening {
        std::unique_ptr<platform::DecodedClip> decoded;
        std::string error;
        std::atomic<bool> done{false};
    };
    void fail(const std::string& error);

    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    platform::ClipId clip_ = 0;
    bool failed_ = false;
    std::shared_ptr<Opening> opening_;
};

// A font file; text rendering opens it at the sizes it needs.
struct FontAsset : Asset {
    std::vector<std::uint8_t> bytes;
    static std::vector<std::string> extensions() { return {".ttf", ".otf"}; }
    static std::shared_ptr<FontAsset> decode(std::vector<std::uint8_t> b, std::string& error) {
        if (b.empty()) {
            error = "empty font file";
            return nullptr;
        }
        auto a = std::make_shared<FontAsset>();
        a->bytes = std::move(b);
        return a;
    }
};

}  // namespace engine
