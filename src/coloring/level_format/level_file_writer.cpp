/*
 * Serialises a LevelFileData into one byte vector in a single forward pass. levelFileBytes
 * reserves the size that sizeOf predicts, then sends every field through ByteWriter, where counts
 * and floats end up in the same four-byte put. The order of the put calls is the file layout, so a
 * change to it has to be made in the reader and in sizeOf as well.
 */
#include "coloring/level_format/level_file_writer.h"

#include <bit>
#include <cmath>

namespace coloring {
namespace {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void putInt(std::int32_t v) {
        // Shifting the unsigned value gives little-endian bytes on any host: 258 becomes 2, 1, 0,
        // 0.
        const auto u = static_cast<std::uint32_t>(v);
        out_.insert(out_.end(), {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
    }
    void putCount(std::size_t n) { putInt(static_cast<std::int32_t>(n)); }
    void putFloat(float v) { putInt(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }

private:
    std::vector<std::uint8_t>& out_;
};

std::size_t sizeOf(const LevelFileData& data) {
    // 16 is four int32: width, height and the two list counts. The 40 per region is eight fixed
    // fields plus the point and index counts.
    std::size_t n = 16 + data.colors.size() * 12;
    for (const Region& r : data.regions) n += 40 + r.points.size() * 8 + r.triangles.size() * 4;
    return n;
}

}  // namespace

std::int32_t colorComponentToByte(float component) {
    if (!(component > 0.f)) return 0;  // also NaN
    if (component >= 1.f) return 255;
    // 0.5 gives 127.5, which lround takes away from zero to 128.
    return static_cast<std::int32_t>(std::lround(component * 255.f));
}

std::vector<std::uint8_t> levelFileBytes(const LevelFileData& data) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeOf(data));
    ByteWriter w(bytes);
    w.putInt(data.imageWidth);
    w.putInt(data.imageHeight);
    w.putCount(data.colors.size());
    for (const LevelColor& c : data.colors) {
        w.putInt(colorComponentToByte(c.r));
        w.putInt(colorComponentToByte(c.g));
        w.putInt(colorComponentToByte(c.b));
    }
    w.putCount(data.regions.size());
    for (const Region& r : data.regions) {
        w.putInt(r.colorIndex);
        w.putInt(r.bounds.minX);
        w.putInt(r.bounds.minY);
        w.putInt(r.bounds.Width());
        w.putInt(r.bounds.Height());
        w.putInt(r.numberX);
        w.putInt(r.numberY);
        w.putInt(r.numberSize);
        w.putCount(r.points.size());
        for (const LevelPoint& p : r.points) {
            w.putFloat(p.x);
            w.putFloat(p.y);
        }
        w.putCount(r.triangles.size());
        for (std::int32_t i : r.triangles) w.putInt(i);
    }
    return bytes;
}

}  // namespace coloring
