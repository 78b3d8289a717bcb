// Asset types loaded by resource path (see resources.h). Each type says which
// file endings it is stored under and how its bytes become the asset; decoding
// runs on any thread, so nothing here touches the GPU or the mixer (textures
// upload and clips open on first use, on the main thread).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/instance_counter.h"
#include "platform/audio_output.h"
#include "platform/image.h"
#include "platform/render_device.h"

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

// A picture. The GPU copy is made the first time it is drawn.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(platform::Image image) : image_(std::move(image)) {}
    ~Texture() override;
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const platform::Image& image() const { return image_; }
    // Replaces the pixels (generated textures); the GPU copy follows on next use.
    void setImage(platform::Image image) { image_ = std::move(image); dirty_ = true; }
    // The GPU texture, created or refreshed on demand (main thread).
    platform::TextureId gpu();

    static std::vector<std::string> extensions() { return {".png", ".jpg"}; }
    static std::shared_ptr<Texture> decode(std::vector<std::uint8_t> bytes, std::string& error);

private:
    platform::Image image_;
    platform::TextureId gpu_ = 0;
    bool dirty_ = true;
    InstanceCounter<Texture> counted_;
};

// An audio clip: the file's bytes, opened in the mixer on first play.
class AudioClip : public Asset {
public:
    ~AudioClip() override;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // The mixer's clip (main thread); 0 when the bytes cannot be decoded.
    platform::ClipId clip();
    double length();  // seconds

    static std::vector<std::string> extensions() { return {".wav", ".ogg"}; }
    static std::shared_ptr<AudioClip> decode(std::vector<std::uint8_t> bytes, std::string& error);

private:
    std::vector<std::uint8_t> bytes_;
    platform::ClipId clip_ = 0;
    bool failed_ = false;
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
