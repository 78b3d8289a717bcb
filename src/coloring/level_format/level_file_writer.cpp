#include "coloring/level_format/level_file_writer.h"

#include <cmath>
#include <cstring>

#include "platform/atomic_file.h"

namespace coloring {
namespace {

void putInt(std::vector<std::uint8_t>& out, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void putFloat(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    putInt(out, static_cast<std::int32_t>(u));
}

std::int32_t channel(float c) { return static_cast<std::int32_t>(std::lround(std::fmin(1.f, std::fmax(0.f, c)) * 255.f)); }

}  // namespace

std::vector<std::uint8_t> encodeLevelFile(const LevelFileData& data) {
    std::vector<std::uint8_t> out;
    putInt(out, data.imageWidth);
    putInt(out, data.imageHeight);
    putInt(out, static_cast<std::int32_t>(data.colors.size()));
    for (const LevelColor& c : data.colors) {
        putInt(out, channel(c.r));
        putInt(out, channel(c.g));
        putInt(out, channel(c.b));
    }
    putInt(out, static_cast<std::int32_t>(data.regions.size()));
    for (const Region& r : data.regions) {
        putInt(out, r.colorIndex);
        putInt(out, r.bounds.minX);
        putInt(out, r.bounds.minY);
        putInt(out, r.bounds.Width());
        putInt(out, r.bounds.Height());
        putInt(out, r.numberX);
        putInt(out, r.numberY);
        putInt(out, r.numberSize);
        putInt(out, static_cast<std::int32_t>(r.points.size()));
        for (const LevelPoint& p : r.points) {
            putFloat(out, p.x);
            putFloat(out, p.y);
        }
        putInt(out, static_cast<std::int32_t>(r.triangles.size()));
        for (std::int32_t i : r.triangles) putInt(out, i);
    }
    return out;
}

bool writeLevelFile(const LevelFileData& data, const std::filesystem::path& path, std::string& error) {
    return platform::writeFileAtomically(path, encodeLevelFile(data), error);
}

}  // namespace coloring
