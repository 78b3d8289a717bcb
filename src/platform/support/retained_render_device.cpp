/*
 * Records the screen's draws instead of issuing them, compares them with the previous frame's and
 * repaints only the rectangles that differ. drawGeometry() fills current_; endFrame() or
 * readPixels() calls apply(), which takes rectangles from changedAreas() and replays the recording
 * through drawAreas(), or through drawAll() when too much changed. Draws into a target texture
 * bypass the recording. Version numbers stand in for texture contents, so updates, destruction and
 * target selection go through textureChanging() before they reach the wrapped device. After
 * endFrame() the recording becomes previous_, the description of what the screen holds.
 */
#include "platform/support/retained_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/devices/int_rect.h"

namespace platform {
namespace {

bool sameClip(const std::optional<IntRect>& a, const std::optional<IntRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Both are present or both empty by now, so testing one is enough.
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// A fast 64-bit hash of a byte range, a word at a time; equal hashes are still
// confirmed byte by byte, so it only has to spread well.
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    std::uint64_t tail = 0;
    // A 12-byte input leaves 4 bytes for this zero-padded word. Mixing in the size keeps apart
    // inputs that differ only by zero bytes at the end of it.
    std::memcpy(&tail, p + i, size - i);
    h = (h ^ tail ^ size) * kMul;
    return h ^ (h >> 32);
}

// The whole pixels a draw's vertices can reach: the software renderer
// truncates positions, and a pixel of margin covers that and filtering.
IntRect vertexBounds(const Vertex* v, int count) {
    // Needs at least one vertex; drawGeometry() returns before this for a count of zero or less.
    // Vertices that no index refers to still widen the box.
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    if (!(x0 <= x1 && y0 <= y1)) return {};  // NaN positions
    constexpr float kLimit = 1 << 24;
    // Clamped before the casts, because converting a float outside int's range is undefined. For x
    // from 10.2 to 20.5 the box runs from 9 to 22, a width of 13.
    auto clampf = [&](float f) { return std::clamp(f, -kLimit, kLimit); };
    const int ix0 = static_cast<int>(std::floor(clampf(x0))) - 1, iy0 = static_cast<int>(std::floor(clampf(y0))) - 1;
    const int ix1 = static_cast<int>(std::ceil(clampf(x1))) + 1, iy1 = static_cast<int>(std::ceil(clampf(y1))) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

constexpr std::size_t kMaxScatteredAreas = 48;

// Merges areas that touch, then the pairs that grow least, until at most `limit` remain.
void mergeAreas(std::vector<IntRect>& areas, int limit) {
    // The scan restarts after a merge, since the grown rectangle may now touch one it was already
    // compared with.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (touches(areas[i], areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    // Many scattered areas: one around them all, rather than pairing them off
    // at a cost that grows with the cube of their number.
    if (areas.size() > kMaxScatteredAreas) {
        IntRect all;
        for (const IntRect& a : areas) all = unite(all, a);
        areas.assign(1, all);
        return;
    }
    // Two 10 by 10 areas at x 0 and x 20 in the same row unite to 30 by 10, a growth of 300 - 200
    // = 100 pixels. The limit must be at least 1: a single area has no pair to merge.
    while (static_cast<int>(areas.size()) > limit) {
        std::size_t bi = 0, bj = 1;
        std::int64_t best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                std::int64_t growth = area(unite(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        areas[bi] = unite(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
        mergeAreas(areas, limit);  // the union may now touch others
    }
}

// Past this many cells the middle of two frames is not matched draw by draw:
// all of it counts as changed.
constexpr std::size_t kMaxMatchCells = 1 << 16;
// Changed areas covering more than this share of the screen: the whole frame is drawn.
constexpr double kFullRedrawShare = 0.7;

}  // namespace

RetainedRenderDevice::RetainedRenderDevice(std::unique_ptr<RenderDevice> screen) : screen_(std::move(screen)) {}

TextureId RetainedRenderDevice::createTexture(const Image& image) {
    TextureId id = screen_->createTexture(image);
    // A failed create (id 0) gets no entry; draws with an untracked texture keep Draw's own
    // initial version and blend.
    if (id) textures_[id] = {};
    return id;
}

void RetainedRenderDevice::updateTexture(TextureId id, const Image& image) {
    // Comes before the device call, since it may have to replay recorded draws that need the old
    // pixels.
    textureChanging(id);
    screen_->updateTexture(id, image);
}

void RetainedRenderDevice::destroyTexture(TextureId id) {
    textureChanging(id);
    textures_.erase(id);
    screen_->destroyTexture(id);
}

TextureId RetainedRenderDevice::createTargetTexture(int width, int height) {
    TextureId id = screen_->createTargetTexture(width, height);
    if (id) textures_[id] = {};
    return id;
}

void RetainedRenderDevice::textureChanging(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // The new version makes sameDraw() reject draws of this texture recorded under the old one,
    // even when their vertices are equal.
    ++it->second.version;
    // A draw recorded earlier this frame must see the texture as it was.
    if (it->second.usedInFrame == frame_ && recording_ && !applied_) apply(true);
}

bool RetainedRenderDevice::setTarget(TextureId target, int originX, int originY) {
    // Being selected as a target counts as a change of the texture, because the draws that follow
    // go into it. A refused switch leaves target_, its origin and clip_ as they were.
    if (target) textureChanging(target);
    if (!screen_->setTarget(target, originX, originY)) return false;
    target_ = target;
    targetOriginX_ = originX;
    targetOriginY_ = originY;
    clip_.reset();
    return true;
}

void RetainedRenderDevice::clearTarget(const IntRect& area) {
    if (target_ == 0 && recording_ && !applied_) {
        // Clearing the screen mid-frame: nothing to compare, draw the frame as it comes.
        apply(true);
    }
    screen_->clearTarget(area);
}

void RetainedRenderDevice::setTextureBlending(TextureId id, bool blend) {
    auto it = textures_.find(id);
    // Recorded draws keep the mode they were issued with; this is the last requested one, which
    // restoreBlending() returns to after a replay.
    if (it != textures_.end()) it->second.blend = blend;
    screen_->setTextureBlending(id, blend);
}

// The wrapped device's beginFrame() is put off until drawAll(). A frame repainted by areas does
// not call it and builds on the pixels already on the screen.
void RetainedRenderDevice::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    current_.reset();
    current_.clear[0] = r;
    current_.clear[1] = g;
    current_.clear[2] = b;
    ++frame_;
    clip_.reset();
    recording_ = true;
    applied_ = false;
    if (target_) {
        screen_->setTarget(0);
        target_ = 0;
    }
}

void RetainedRenderDevice::setClip(const std::optional<IntRect>& clip) {
    // Forwarded only when draws go straight to the device; otherwise the clip travels with the
    // recorded draw. clip_ follows the screen's clip alone, so that apply() can put it back.
    if (target_ || !recording_ || applied_) screen_->setClip(clip);
    if (!target_) clip_ = clip;
}

void RetainedRenderDevice::drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                        int indexCount) {
    if (target_ || !recording_) {
        screen_->drawGeometry(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (vertexCount <= 0) return;
    Draw d;
    d.texture = texture;
    if (auto it = textures_.find(texture); it != textures_.end()) {
        d.textureVersion = it->second.version;
        d.blend = it->second.blend;
        it->second.usedInFrame = frame_;
    }
    d.clip = clip_;
    // Offsets rather than pointers, because the shared vectors may reallocate as the frame grows.
    d.firstVertex = static_cast<std::uint32_t>(current_.vertices.size());
    d.vertexCount = static_cast<std::uint32_t>(vertexCount);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
    d.indexed = indices != nullptr;
    if (indices && indexCount > 0) {
        d.firstIndex = static_cast<std::uint32_t>(current_.indices.size());
        d.indexCount = static_cast<std::uint32_t>(indexCount);
        current_.indices.insert(current_.indices.end(), indices, indices + indexCount);
    }
    // The texture id seeds the vertex hash, which seeds the index hash, so one number covers all
    // three.
    d.hash = hashBytes(vertices, sizeof(Vertex) * static_cast<std::size_t>(vertexCount), texture);
    if (d.indexCount) d.hash = hashBytes(indices, sizeof(int) * d.indexCount, d.hash);
    d.bounds = vertexBounds(vertices, vertexCount);
    // A draw clipped away entirely gets empty bounds; it stays in the recording but adds no
    // changed area.
    if (d.clip) d.bounds = intersect(d.bounds, *d.clip);
    // Recorded even after the frame was applied, because the next frame is compared with
    // everything drawn in this one.
    current_.draws.push_back(d);
    // After the recording went out (a read-back, a texture change), draws go straight on.
    if (applied_) screen_->drawGeometry(texture, vertices, vertexCount, indices, indexCount);
}

bool RetainedRenderDevice::sameDraw(const Draw& a, const Frame& fa, const Draw& b, const Frame& fb) const {
    if (a.hash != b.hash || a.texture != b.texture || a.textureVersion != b.textureVersion || a.blend != b.blend ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.indexed != b.indexed ||
        !sameClip(a.clip, b.clip))
        return false;
    // A comparison of bytes, not values: 0.0 and -0.0 count as different, which costs a repaint
    // but leaves the picture right.
    if (std::memcmp(&fa.vertices[a.firstVertex], &fb.vertices[b.firstVertex], sizeof(Vertex) * a.vertexCount) != 0)
        return false;
    return a.indexCount == 0 ||
           std::memcmp(&fa.indices[a.firstIndex], &fb.indices[b.firstIndex], sizeof(int) * a.indexCount) == 0;
}

bool RetainedRenderDevice::changedAreas(std::vector<IntRect>& areas) const {
    const auto& was = previous_.draws;
    const auto& now = current_.draws;
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && sameDraw(was[head], previous_, now[head], current_)) ++head;
    // Limited to what the head left over, so no draw is matched twice. Going from A A to A gives
    // head 1 and tail 0, and the second A counts as removed.
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           sameDraw(was[was.size() - 1 - tail], previous_, now[now.size() - 1 - tail], current_))
        ++tail;
    const std::size_t n = was.size() - head - tail, m = now.size() - head - tail;
    std::vector<bool> wasMatched(n, false), nowMatched(m, false);
    // The product bounds both the time and the table: 256 by 256 draws are matched, 256 by 257 are
    // not. The shorter side then has at most 256 draws, so the lengths fit in 16 bits.
    if (n && m && n * m <= kMaxMatchCells) {
        // The longest run of draws common to both middles, in order.
        std::vector<std::uint16_t> lcs((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return lcs[i * (m + 1) + j]; };
        // Filled from the ends backwards: at(i, j) is the match length of what remains from i and
        // j on, and the extra last row and column stay zero.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = sameDraw(was[head + i], previous_, now[head + j], current_)
                               ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                               : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            // For B C D against C X D the walk skips B, matches C, skips X and matches D. At the
            // start the lengths already fit (2 == 1 + 1) although B and C differ, hence the second
            // sameDraw() test.
            if (at(i, j) == at(i + 1, j + 1) + 1 && sameDraw(was[head + i], previous_, now[head + j], current_)) {
                wasMatched[i++] = true;
                nowMatched[j++] = true;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // Old places count as well as new ones: a draw that moved must be erased where it was and
    // painted where it is.
    for (std::size_t i = 0; i < n; ++i)
        if (!wasMatched[i] && !isEmpty(was[head + i].bounds)) areas.push_back(was[head + i].bounds);
    for (std::size_t j = 0; j < m; ++j)
        if (!nowMatched[j] && !isEmpty(now[head + j].bounds)) areas.push_back(now[head + j].bounds);
    const IntRect screen{0, 0, current_.width, current_.height};
    // Cut to the screen before merging, so parts outside it neither join areas nor count towards
    // the changed share.
    for (auto& a : areas) a = intersect(a, screen);
    areas.erase(std::remove_if(areas.begin(), areas.end(), isEmpty), areas.end());
    mergeAreas(areas, kMaxAreas);
    // A draw that a clip would change is drawn again whole, with its own clip
    // only: an area it reaches into grows to hold all of it.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto& a : areas)
            for (const Draw& d : now) {
                const IntRect whole = intersect(d.bounds, screen);
                // unclippable() is tested last, since it may have to ask the device. The loop ends
                // because areas only grow or merge, and stay within the screen.
                if (!isEmpty(intersect(whole, a)) && !contains(a, whole) && unclippable(d)) {
                    a = unite(a, whole);
                    grown = true;
                }
            }
        if (grown) mergeAreas(areas, kMaxAreas);
    }
    std::int64_t changed = 0;
    for (const auto& a : areas) changed += area(a);
    // On an 800 by 600 screen the cutoff is about 336000 of 480000 pixels. An unchanged frame
    // returns true with no areas, so nothing is drawn.
    return changed <= static_cast<std::int64_t>(kFullRedrawShare * static_cast<double>(area(screen)));
}

bool RetainedRenderDevice::unclippable(const Draw& d) const {
    // A negative value means not asked yet; the answer is kept in the draw. The draw must belong
    // to current_, whose vertices and indices its offsets point into.
    if (d.unclippable < 0)
        d.unclippable = screen_->clipChangesPixels(
            d.texture, &current_.vertices[d.firstVertex], static_cast<int>(d.vertexCount),
            d.indexCount ? &current_.indices[d.firstIndex] : nullptr, static_cast<int>(d.indexCount));
    return d.unclippable > 0;
}

void RetainedRenderDevice::replay(const Draw& d, const std::optional<IntRect>& clip) {
    if (d.texture) {
        // The device has what the frame last set, unless a replay changed it.
        auto changed = deviceBlend_.find(d.texture);
        auto set = textures_.find(d.texture);
        const bool onDevice = changed != deviceBlend_.end() ? changed->second
                                                            : (set == textures_.end() || set->second.blend);
        // A draw recorded with blending on, followed by a request to turn it off, finds the device
        // at off. It is switched on here and noted in deviceBlend_, so the next draw of that
        // texture compares with the real state.
        if (onDevice != d.blend) {
            screen_->setTextureBlending(d.texture, d.blend);
            deviceBlend_[d.texture] = d.blend;
        }
    }
    screen_->setClip(clip);
    screen_->drawGeometry(d.texture, &current_.vertices[d.firstVertex], static_cast<int>(d.vertexCount),
                          d.indexed ? (d.indexCount ? &current_.indices[d.firstIndex] : nullptr) : nullptr,
                          static_cast<int>(d.indexCount));
    ++last_.drawsReplayed;
}

void RetainedRenderDevice::drawAll() {
    screen_->beginFrame(current_.clear[0], current_.clear[1], current_.clear[2]);
    for (const Draw& d : current_.draws) replay(d, d.clip);
}

void RetainedRenderDevice::drawAreas(const std::vector<IntRect>& areas) {
    // Each area is cleared and then repainted in recorded order, so overlapping draws stack as in
    // a full frame. A draw outside the area is skipped.
    for (const IntRect& a : areas) {
        screen_->clearArea(a, current_.clear[0], current_.clear[1], current_.clear[2]);
        for (const Draw& d : current_.draws) {
            if (isEmpty(intersect(d.bounds, a))) continue;
            // Draws that a clip would change lie wholly inside the area.
            if (unclippable(d)) replay(d, d.clip);
            else replay(d, d.clip ? intersect(*d.clip, a) : a);
        }
        last_.changedPixels += area(a);
    }
}

void RetainedRenderDevice::restoreBlending() {
    for (const auto& [id, blend] : deviceBlend_) {
        auto it = textures_.find(id);
        // Draws sent straight on after the replay rely on the device having the mode that
        // textures_ records.
        if (it != textures_.end() && it->second.blend != blend) screen_->setTextureBlending(id, it->second.blend);
    }
    deviceBlend_.clear();
}

void RetainedRenderDevice::apply(bool forceFull) {
    last_ = {};
    const TextureId target = target_;
    if (target) screen_->setTarget(0);  // replays go to the screen
    int w = 0, h = 0;
    const bool sized = screen_->screenSize(w, h);
    current_.width = w;
    current_.height = h;
    // Repainting by areas presumes the screen still shows previous_ at the same size and over the
    // same clear colour; otherwise everything is drawn.
    bool full = forceFull || !sized || !havePrevious_ || w != previous_.width || h != previous_.height ||
                std::memcmp(current_.clear, previous_.clear, 3) != 0;
    std::vector<IntRect> areas;
    if (!full) full = !changedAreas(areas);
    if (full) {
        drawAll();
        last_.full = true;
        last_.changedAreas = 1;
        last_.changedPixels = static_cast<std::int64_t>(w) * h;
    } else {
        drawAreas(areas);
        last_.changedAreas = static_cast<int>(areas.size());
    }
    restoreBlending();
    applied_ = true;
    // Later draws of this frame bypass the recording, so the device gets back the caller's target,
    // or the clip that replay() overwrote.
    if (target) screen_->setTarget(target, targetOriginX_, targetOriginY_);
    else screen_->setClip(clip_);
}

bool RetainedRenderDevice::readPixels(Image& out) {
    // In mid-frame, draws of the previous frame not yet repeated count as removed, so the read
    // shows only what has been drawn so far. With a target set, the read goes to the device
    // without a replay.
    if (recording_ && !applied_ && target_ == 0) apply(false);
    return screen_->readPixels(out);
}

void RetainedRenderDevice::endFrame() {
    if (recording_ && !applied_) apply(false);
    screen_->endFrame();
    if (recording_) {
        // Swapped only after the replay, which needs both frames. The older frame now in current_
        // is reset by the next beginFrame().
        std::swap(previous_, current_);
        havePrevious_ = true;
    }
    recording_ = false;
    applied_ = false;
}

}  // namespace platform
