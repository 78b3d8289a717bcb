// LevelFileReader: turns the bytes of a binary level file into LevelFileData.
// Standard library only, so the app's loading worker, leveltool and the
// benchmarks share it.
//
//   LevelFileReader reader(bytes, [this] { return Stopping(); });
//   LevelFileData data;
//   reader.ParseLevelFileContents(data);   // throws LevelFormatError
//
//   std::string error;                      // or, without exceptions:
//   if (!parseLevelFile(bytes, data, error)) log(error);
//
// Layout, little-endian: int32 imageWidth, imageHeight, colorCount, then that
// many int32 (r, g, b) records, int32 regionCount, then per region int32
// colorIndex, x, y, width, height, numberX, numberY, numberSize, pointCount,
// pointCount float32 (x, y) pairs, indexCount, indexCount int32. Bytes after
// the last region are ignored.
//
// Every count is checked against the bytes left before anything is reserved,
// and every index against what it points into, so a damaged or hostile file
// gives a LevelFormatError and never a huge allocation or a bad read later.
// What drawing and tapping cost is bounded too (engine/input_limits.h): the
// picture's sides (maxPictureSide), each region's bounds and triangle
// corners (inside the picture), and the area the triangles' bounding boxes
// cover together (maxPictureCoverage, in whole pictures).
// The stop check is asked between colours and between regions (never inside
// a region); a stop leaves the data parsed so far.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

class LevelFileReader {
public:
    // The bytes must outlive the reader. An empty stop check never stops.
    explicit LevelFileReader(std::span<const std::uint8_t> bytes, std::function<bool()> stopRequested = {});

    // Read the value at the read position and advance it by 4; throw past the end.
    std::int32_t GetNextInt();
    float GetNextFloat();
    std::size_t byteIndex() const { return byteIndex_; }

    // The whole file; false when a stop request cut it short.
    bool ParseLevelFileContents(LevelFileData& data);
    // The palette and the regions, from the read position; false when stopped.
    bool ParseColors(LevelFileData& data);
    bool ParseRegions(LevelFileData& data);
    // One region record, checked against the palette size and against the
    // picture size and coverage of the last ParseRegions.
    Region ParseRegion(std::int32_t id, std::size_t paletteSize);
    std::vector<LevelPoint> ParseRegionPoints();
    std::vector<std::int32_t> ParseRegionTriangles();

private:
    bool stopRequested() const { return stop_ && stop_(); }
    // A count of records, then the records, with a stop check before each.
    template <class T, class ReadOne>
    bool parseList(const char* countField, std::size_t recordSize, std::vector<T>& list, ReadOne readOne);
    LevelColor parseColor(std::size_t i);
    // A count of records of recordSize bytes that the remaining bytes can hold.
    std::size_t readCount(std::size_t recordSize);
    // Fails on a triangle corner outside the picture, or when the region's
    // triangles take the covered area past the limit.
    void checkTriangles(const Region& r, std::size_t trianglesAt);
    [[noreturn]] void fail(const std::string& problem) const;
    std::string where() const;

    std::span<const std::uint8_t> bytes_;
    std::function<bool()> stop_;
    std::size_t byteIndex_ = 0;
    // What is being read, for error texts.
    const char* field_ = "";
    std::int64_t item_ = -1;    // which colour
    std::int32_t region_ = -1;  // which region
    // The picture the regions must lie in, and their triangles' covered area so far.
    std::int64_t pictureWidth_ = 0, pictureHeight_ = 0;
    double boxAreaSum_ = 0;
};

// Parses a whole file; false with the error text instead of an exception.
bool parseLevelFile(std::span<const std::uint8_t> bytes, LevelFileData& out, std::string& error);

}  // namespace coloring
