// DemoListItem: a row of the framework page's long list: the row number in a
// label and a chip whose colour cycles with the row.
//
//   { "type": "framework.demo.ListItem", "label": {"ref": "./Label"}, "chip": {"ref": "./Chip"} }
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lists/recyclable_list_item.h"

namespace Quillon {

class DemoListItem : public RecyclableListItem<int> {
public:
    engine::ComponentRef<engine::Text> label;
    engine::ComponentRef<engine::Image> chip;

    void Initialize(const int& row) override { (void)row; }
    void Setup(const int& row) override;
    void Removed() override {}

    void visitFields(engine::FieldVisitor& v) override;
};

}  // namespace Quillon
