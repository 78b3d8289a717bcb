// CategoryData: one tab of the coloring book's library, its pictures in
// authored order. Authored content (the catalog); never changed at run time.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace coloring {

class LevelData;

struct CategoryData {
    std::string displayName;
    std::vector<std::shared_ptr<LevelData>> levels;
};

}  // namespace coloring
