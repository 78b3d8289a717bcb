// What the coloring-source tests share: the authored catalog as a flat list
// of pictures, their rendered files, and the enclosed areas of a lines
// picture.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tools/art_png.h"

namespace coloring_test {

namespace fs = std::filesystem;

inline const fs::path kCatalogFile = fs::path(SC_RESOURCES_DIR) / "coloring" / "catalog.json";
inline const fs::path kSources = fs::path(SC_COLORING_SOURCES_DIR);
inline const fs::path kGenerator = fs::path(SC_BIN_DIR) / "gen_coloring";

// A file that cannot be opened gives an empty string, not an error.
inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CatalogPicture {
    std::string category, name, source;
    int size = 1024;
    bool isSvg() const { return source.ends_with(".svg"); }
    fs::path lines() const { return kSources / category / (name + "_lines.png"); }
    fs::path colors() const { return kSources / category / (name + "_colors.png"); }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CatalogPicture for failures to show names like category/name.
inline void PrintTo(const CatalogPicture& p, std::ostream* os) { *os << p.category << "/" << p.name; }

inline std::vector<CatalogPicture> catalogPictures() {
    std::vector<CatalogPicture> out;
    // With exceptions off, bad or missing JSON becomes a discarded value that is not an object, so
    // the result is an empty list.
    const auto root = nlohmann::json::parse(readText(kCatalogFile), nullptr, false);
    if (!root.is_object() || !root.contains("categories")) return out;
    for (const auto& c : root["categories"]) {
        for (const auto& l : c["levels"]) {
            out.push_back({c.value("id", ""), l.value("name", ""), l.value("source", ""), l.value("size", 1024)});
        }
    }
    return out;
}

// The white areas of a black-on-white picture, 4-connected.
struct Areas {
    std::vector<int> label;  // per pixel; -1 for outline pixels
    std::vector<int> size;   // pixels per area
};

// Judges the mean of red, green and blue and ignores alpha, so antialiased outline pixels go to
// the nearer side: a mean of 127 is outline, 128 is open.
inline bool isOpen(const art_test::Picture& p, size_t i) {
    const uint8_t* px = &p.rgba[i * 4];
    return (px[0] + px[1] + px[2]) / 3 >= 128;
}

// Flood fill with its own stack, so a large area cannot exhaust the call stack. Ids follow the
// first pixel of each area in row order and index the size list.
inline Areas findAreas(const art_test::Picture& lines) {
    Areas a;
    const int w = lines.width, h = lines.height;
    a.label.assign(static_cast<size_t>(w) * h, -1);
    std::vector<size_t> stack;
    for (size_t start = 0; start < a.label.size(); ++start) {
        if (a.label[start] >= 0 || !isOpen(lines, start)) continue;
        const int id = static_cast<int>(a.size.size());
        a.size.push_back(0);
        a.label[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            ++a.size[id];
            const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
            // At a picture edge the pixel stands in for its missing neighbour. It is already
            // labelled, so it is skipped, and areas never wrap from one row to the next.
            const size_t next[] = {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, y > 0 ? i - w : i, y + 1 < h ? i + w : i};
            for (size_t n : next) {
                if (a.label[n] < 0 && isOpen(lines, n)) {
                    // Labelled when pushed, not when popped, so each pixel enters the stack once
                    // and is counted once.
                    a.label[n] = id;
                    stack.push_back(n);
                }
            }
        }
    }
    return a;
}

// Packs the colour as 0xRRGGBB without alpha: (255, 128, 0) becomes 0xFF8000.
inline uint32_t rgbAt(const art_test::Picture& p, size_t i) {
    return uint32_t(p.rgba[i * 4]) << 16 | uint32_t(p.rgba[i * 4 + 1]) << 8 | p.rgba[i * 4 + 2];
}

}  // namespace coloring_test
