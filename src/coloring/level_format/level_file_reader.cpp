/*
 * Walks a single read position, byteIndex_, forward through the bytes and fills LevelFileData as
 * it goes. The picture size comes first, then the palette, then the regions, and each stage needs
 * the one before: regions are checked against the palette size and the picture size. Both lists
 * run through parseList, which takes its count from readCount and calls back for each record.
 * field_, item_ and region_ track what is being read so that errors can name it. Checks that fail
 * after a value was consumed move byteIndex_ back first, because fail() reports it as the error's
 * offset.
 */
#include "coloring/level_format/level_file_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "coloring/level_format/level_format_error.h"
#include "engine/input_limits.h"

namespace coloring {
namespace {

constexpr std::size_t kColorRecordSize = 12;    // int32 r, g, b
// 8 * 4 + 2 * 4 = 40 bytes, the least a region can take, so dividing the remaining bytes by it
// gives an upper bound on the region count.
constexpr std::size_t kRegionMinimumSize = 40;  // eight int32 fields and two counts of 0
constexpr std::size_t kPointSize = 8;           // float32 x, y
constexpr std::size_t kIndexSize = 4;

// Assembles the value by shifts, so the result does not depend on the host's byte order or on p
// being aligned. The bytes FE FF FF FF give 0xFFFFFFFE, which is -2. The caller must have checked
// that four bytes are there.
std::int32_t loadInt(const std::uint8_t* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                      static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

float loadFloat(const std::uint8_t* p) { return std::bit_cast<float>(static_cast<std::uint32_t>(loadInt(p))); }

// How far a triangle corner may lie outside the picture, in pixels: outlines
// traced along the picture's edge come out a little past it.
constexpr double kCornerSlack = 1;

// The area of the smallest axis-aligned box around the triangle: what a
// rasterizer walks to fill it.
double boxArea(const LevelPoint& a, const LevelPoint& b, const LevelPoint& c) {
    // Widening the first operand makes the subtraction run in double. Corners (0, 0), (4, 0) and
    // (0, 3) give 4 * 3 = 12, twice the triangle's own area.
    const double w = static_cast<double>(std::max({a.x, b.x, c.x})) - std::min({a.x, b.x, c.x});
    const double h = static_cast<double>(std::max({a.y, b.y, c.y})) - std::min({a.y, b.y, c.y});
    return w * h;
}

// Field values that must fit in an int32 after arithmetic on int32 inputs.
bool fitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

LevelFileReader::LevelFileReader(std::span<const std::uint8_t> bytes, std::function<bool()> stopRequested)
    : bytes_(bytes), stop_(std::move(stopRequested)) {}

// Adds only the parts that are set (-1 means unset): "colour 3" while reading a palette entry,
// "point count of region 5" inside a region.
std::string LevelFileReader::where() const {
    std::string w = field_;
    if (item_ >= 0) w += " " + std::to_string(item_);
    if (region_ >= 0) w += " of region " + std::to_string(region_);
    return w;
}

// Reports byteIndex_ as it stands, so a caller that has already read past the bad value must
// rewind before calling.
void LevelFileReader::fail(const std::string& problem) const {
    throw LevelFormatError("level file: " + problem + " (byte " + std::to_string(byteIndex_) + ", file size " +
                           std::to_string(bytes_.size()) + " bytes)");
}

std::int32_t LevelFileReader::GetNextInt() {
    // Subtracting from the size cannot wrap, because byteIndex_ is only advanced after a check
    // that the bytes exist.
    if (bytes_.size() - byteIndex_ < 4) fail("the file ends before the " + where());
    std::int32_t v = loadInt(bytes_.data() + byteIndex_);
    byteIndex_ += 4;
    return v;
}

float LevelFileReader::GetNextFloat() {
    if (bytes_.size() - byteIndex_ < 4) fail("the file ends before the " + where());
    float v = loadFloat(bytes_.data() + byteIndex_);
    byteIndex_ += 4;
    return v;
}

// Dividing the bytes left by the record size avoids a multiplication that could overflow. With 100
// bytes after the count and 12-byte records, 8 is accepted and 9 fails. On success the read
// position is just past the count.
std::size_t LevelFileReader::readCount(std::size_t recordSize) {
    const std::int32_t count = GetNextInt();
    byteIndex_ -= 4;  // errors point at the count itself
    if (count < 0) fail("the " + where() + " is negative (" + std::to_string(count) + ")");
    // The position is back on the count here, so its own 4 bytes are taken off as well.
    const std::size_t left = bytes_.size() - byteIndex_ - 4;
    const std::size_t most = left / recordSize;
    if (static_cast<std::size_t>(count) > most)
        fail("the " + where() + " is " + std::to_string(count) + ", but the " + std::to_string(left) +
             " bytes after it hold at most " + std::to_string(most));
    byteIndex_ += 4;
    return static_cast<std::size_t>(count);
}

// Writes straight into data, so an exception or a stop leaves it partly filled; parseLevelFile
// passes a local object for that reason.
bool LevelFileReader::ParseLevelFileContents(LevelFileData& data) {
    region_ = -1;
    item_ = -1;
    field_ = "image width";
    data.imageWidth = GetNextInt();
    field_ = "image height";
    data.imageHeight = GetNextInt();
    const std::int64_t side = engine::limits::kPictureSide.value;
    // Zero sides are accepted; only negative ones and those above the limit fail.
    if (data.imageWidth < 0 || data.imageHeight < 0 || data.imageWidth > side || data.imageHeight > side) {
        // The size fields open the file, so the error points at its first byte.
        byteIndex_ = 0;
        const std::string size = std::to_string(data.imageWidth) + " x " + std::to_string(data.imageHeight);
        fail(data.imageWidth < 0 || data.imageHeight < 0
                 ? "the picture size " + size + " is negative"
                 : engine::limits::limitMessage(engine::limits::kPictureSide, "the picture size", size));
    }
    if (stopRequested()) return false;
    if (!ParseColors(data)) return false;
    if (stopRequested()) return false;
    return ParseRegions(data);
}

// readOne must consume exactly one record from the shared read position, since nothing here
// advances it. On a stop the records already appended stay in the list.
template <class T, class ReadOne>
bool LevelFileReader::parseList(const char* countField, std::size_t recordSize, std::vector<T>& list, ReadOne readOne) {
    region_ = -1;
    item_ = -1;
    field_ = countField;
    // Read before the list is cleared, so a bad count throws with the old contents still in place.
    // It also ties the reservation below to the file's size.
    const std::size_t count = readCount(recordSize);
    list.clear();
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (stopRequested()) return false;
        list.push_back(readOne(i));
    }
    // Clears what readOne set, so that a later error is not blamed on the last record.
    region_ = -1;
    item_ = -1;
    return true;
}

bool LevelFileReader::ParseColors(LevelFileData& data) {
    return parseList("colour count", kColorRecordSize, data.colors, [this](std::size_t i) { return parseColor(i); });
}

LevelColor LevelFileReader::parseColor(std::size_t i) {
    field_ = "colour";
    item_ = static_cast<std::int64_t>(i);
    // Remembered because all three components are read before any is checked; a bad one is
    // reported at the start of its record.
    const std::size_t at = byteIndex_;
    std::int32_t rgb[3];
    for (auto& c : rgb) c = GetNextInt();
    for (auto c : rgb)
        if (c < 0 || c > 255) {
            byteIndex_ = at;
            fail("colour " + std::to_string(i) + " has a component " + std::to_string(c) + " outside 0..255");
        }
    // The file stores no alpha, so it is set to opaque. A stored 51 becomes 51 / 255 = 0.2.
    return {static_cast<float>(rgb[0]) / 255.f, static_cast<float>(rgb[1]) / 255.f, static_cast<float>(rgb[2]) / 255.f,
            1.f};
}

// Needs imageWidth, imageHeight and colors already filled in. The covered area starts again from 0
// here and then adds up over all regions of the call.
bool LevelFileReader::ParseRegions(LevelFileData& data) {
    const std::size_t paletteSize = data.colors.size();
    pictureWidth_ = data.imageWidth;
    pictureHeight_ = data.imageHeight;
    boxAreaSum_ = 0;
    return parseList("region count", kRegionMinimumSize, data.regions,
                     [&](std::size_t i) { return ParseRegion(static_cast<std::int32_t>(i), paletteSize); });
}

// Reads the fields in file order. Triangle indices can only be checked once the region's points
// are known, and checkTriangles relies on that check because it uses the indices without testing
// them.
Region LevelFileReader::ParseRegion(std::int32_t id, std::size_t paletteSize) {
    region_ = id;
    Region r;
    r.id = id;
    const std::size_t start = byteIndex_;
    field_ = "colour index";
    r.colorIndex = GetNextInt();
    // Negative indices pass: such regions get no number label and stay white in the mesh.
    if (r.colorIndex >= 0 && static_cast<std::size_t>(r.colorIndex) >= paletteSize) {
        byteIndex_ = start;
        fail("region " + std::to_string(id) + " has colour index " + std::to_string(r.colorIndex) +
             " but the palette has " + std::to_string(paletteSize) + " colours");
    }
    field_ = "bounds";
    const std::int32_t x = GetNextInt();
    const std::int32_t y = GetNextInt();
    const std::int32_t width = GetNextInt();
    const std::int32_t height = GetNextInt();
    // Bounds are inclusive, hence the -1: x 10 and width 5 give maxX 14, and width 0 gives x - 1.
    // The sum is done in 64 bits because x 2147483647 with width 2 would overflow an int32.
    const std::int64_t maxX = std::int64_t{x} + width - 1;
    const std::int64_t maxY = std::int64_t{y} + height - 1;
    if (width < 0 || height < 0 || !fitsInt32(maxX) || !fitsInt32(maxY)) {
        // Back over the four int32 bounds fields, to x.
        byteIndex_ -= 16;
        fail("region " + std::to_string(id) + " has bounds x " + std::to_string(x) + ", y " + std::to_string(y) +
             ", width " + std::to_string(width) + ", height " + std::to_string(height) +
             (width < 0 || height < 0 ? " (negative size)" : " (beyond the int32 range)"));
    }
    // A point on the picture's far edge (x = imageWidth) falls in pixel column
    // imageWidth, so inclusive bounds may reach one past the last pixel.
    if (x < 0 || y < 0 || maxX > pictureWidth_ || maxY > pictureHeight_) {
        byteIndex_ -= 16;
        fail("region " + std::to_string(id) + " has bounds x " + std::to_string(x) + ", y " + std::to_string(y) +
             ", width " + std::to_string(width) + ", height " + std::to_string(height) + " outside the " +
             std::to_string(pictureWidth_) + " x " + std::to_string(pictureHeight_) + " picture");
    }
    r.bounds = RegionBounds(x, y, static_cast<std::int32_t>(maxX), static_cast<std::int32_t>(maxY));
    field_ = "number label";
    r.numberX = GetNextInt();
    r.numberY = GetNextInt();
    r.numberSize = GetNextInt();
    r.points = ParseRegionPoints();
    // Offset of the index count. Index k lies 4 bytes of count and k * 4 bytes further on, so
    // index 5 is at trianglesAt + 24.
    const std::size_t trianglesAt = byteIndex_;
    r.triangles = ParseRegionTriangles();
    const std::size_t pointCount = r.points.size();
    for (std::size_t k = 0; k < r.triangles.size(); ++k) {
        const std::int32_t index = r.triangles[k];
        if (index < 0 || static_cast<std::size_t>(index) >= pointCount) {
            byteIndex_ = trianglesAt + 4 + k * kIndexSize;
            fail("triangle index " + std::to_string(k) + " of region " + std::to_string(id) + " is " +
                 std::to_string(index) + ", outside the region's " + std::to_string(pointCount) + " points");
        }
    }
    checkTriangles(r, trianglesAt);
    return r;
}

// Borrows byteIndex_ to point errors at the triangle being checked and puts it back at the end, so
// the next region is read from the right place.
void LevelFileReader::checkTriangles(const Region& r, std::size_t trianglesAt) {
    const double picture = static_cast<double>(pictureWidth_) * static_cast<double>(pictureHeight_);
    // A picture of zero area allows 0, so there a triangle passes only if its box has no area
    // either.
    const double allowed = static_cast<double>(engine::limits::kPictureCoverage.value) * picture;
    const std::size_t end = byteIndex_;
    // Comparing k + 2 with the size keeps an empty list from wrapping the unsigned arithmetic.
    for (std::size_t k = 0; k + 2 < r.triangles.size(); k += 3) {
        const LevelPoint& a = r.points[static_cast<std::size_t>(r.triangles[k])];
        const LevelPoint& b = r.points[static_cast<std::size_t>(r.triangles[k + 1])];
        const LevelPoint& c = r.points[static_cast<std::size_t>(r.triangles[k + 2])];
        byteIndex_ = trianglesAt + 4 + k * kIndexSize;
        for (const LevelPoint* p : {&a, &b, &c}) {
            // Points are stored relative to the region's minimum corner: minX 10 and point x 5
            // give picture x 15. In a picture 100 wide, -1 to 101 is accepted.
            const double x = static_cast<double>(r.bounds.minX) + p->x, y = static_cast<double>(r.bounds.minY) + p->y;
            // Written so that NaN is outside too.
            if (!(x >= -kCornerSlack && x <= pictureWidth_ + kCornerSlack && y >= -kCornerSlack &&
                  y <= pictureHeight_ + kCornerSlack))
                fail("triangle " + std::to_string(k / 3) + " of region " + std::to_string(r.id) + " has a corner at (" +
                     std::to_string(x) + ", " + std::to_string(y) + "), outside the " + std::to_string(pictureWidth_) +
                     " x " + std::to_string(pictureHeight_) + " picture");
        }
        // Added only after the corners passed, so a NaN never reaches the sum, where it would make
        // the limit test below false from then on.
        boxAreaSum_ += boxArea(a, b, c);
        if (boxAreaSum_ > allowed) {
            // A zero-area picture has no finite ratio, so infinity stands in and the cap below
            // keeps it out of lround.
            const double pictures = picture > 0 ? boxAreaSum_ / picture : std::numeric_limits<double>::infinity();
            fail(engine::limits::limitMessage(engine::limits::kPictureCoverage,
                                              "what the triangles up to region " + std::to_string(r.id) + " cover",
                                              std::to_string(std::lround(std::min(pictures, 1e15))) + " pictures"));
        }
    }
    byteIndex_ = end;
}

std::vector<LevelPoint> LevelFileReader::ParseRegionPoints() {
    field_ = "point count";
    const std::size_t count = readCount(kPointSize);
    field_ = "points";
    std::vector<LevelPoint> points(count);
    const std::uint8_t* p = bytes_.data() + byteIndex_;
    // A block copy is right only if memory matches the file: same byte order and no padding in
    // LevelPoint. An empty vector's data() may be null, which memcpy does not accept even for 0
    // bytes.
    if constexpr (std::endian::native == std::endian::little && sizeof(LevelPoint) == kPointSize) {
        // The count was checked against the bytes left: the whole list is there.
        if (count > 0) std::memcpy(points.data(), p, count * kPointSize);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            points[i] = {loadFloat(p + i * kPointSize), loadFloat(p + i * kPointSize + 4)};
    }
    byteIndex_ += count * kPointSize;
    return points;
}

// Returns whole triangles, but leaves the index values unchecked; ParseRegion does that.
std::vector<std::int32_t> LevelFileReader::ParseRegionTriangles() {
    field_ = "index count";
    // readCount moves past the count, so its offset is kept for the multiple-of-3 error.
    const std::size_t at = byteIndex_;
    const std::size_t count = readCount(kIndexSize);
    if (count % 3 != 0) {
        byteIndex_ = at;
        fail("the index count" + (region_ >= 0 ? " of region " + std::to_string(region_) : std::string()) + " is " +
             std::to_string(count) + ", not a multiple of 3");
    }
    field_ = "triangle indices";
    std::vector<std::int32_t> indices(count);
    const std::uint8_t* p = bytes_.data() + byteIndex_;
    if constexpr (std::endian::native == std::endian::little) {
        if (count > 0) std::memcpy(indices.data(), p, count * kIndexSize);
    } else {
        for (std::size_t i = 0; i < count; ++i) indices[i] = loadInt(p + i * kIndexSize);
    }
    byteIndex_ += count * kIndexSize;
    return indices;
}

// Parses into a local and moves it out at the end, so out is untouched on failure. The parse
// result can be ignored because a reader without a stop check never returns false. Other exception
// types still propagate.
bool parseLevelFile(std::span<const std::uint8_t> bytes, LevelFileData& out, std::string& error) {
    try {
        LevelFileData data;
        LevelFileReader(bytes).ParseLevelFileContents(data);
        out = std::move(data);
        return true;
    } catch (const LevelFormatError& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        error = "level file: out of memory";
    }
    return false;
}

}  // namespace coloring
