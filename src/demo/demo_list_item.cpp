/*
 * Fills a recycled row from its number alone. Setup overwrites both the label text and the chip
 * colour, so nothing of the previously bound row remains in them.
 */
#include "demo/demo_list_item.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quillon {
namespace {

constexpr engine::Color kChipColors[] = {{0.42f, 0.29f, 0.84f, 1}, {0.18f, 0.75f, 0.44f, 1}, {1.0f, 0.35f, 0.37f, 1},
                                         {0.30f, 0.61f, 1.0f, 1},  {1.0f, 0.72f, 0.25f, 1},  {0.96f, 0.45f, 0.75f, 1}};

}  // namespace

void DemoListItem::visitFields(engine::FieldVisitor& v) {
    v.field("label", label);
    v.field("chip", chip);
}

void DemoListItem::Setup(const int& row) {
    if (engine::Text* text = label.get()) text->text = "Row " + std::to_string(row + 1);
    // The remainder keeps the index inside the six colours: row 7 takes index 1, the second
    // colour, and is labelled "Row 8".
    if (engine::Image* image = chip.get()) image->color = kChipColors[row % std::size(kChipColors)];
}

}  // namespace Quillon
