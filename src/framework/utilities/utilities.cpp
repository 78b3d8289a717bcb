/*
 * Stateless helpers for input, canvas lookup, grid sizing, JSON writing and XOR scrambling. The
 * JSON writer is recursive: writeValue branches on the type held, maps and lists lead back into
 * it, and every text or key passes through writeText. The UTF-8 form of EncryptDecrypt wraps the
 * 16-bit one between two strict conversions, either of which can end it with nullopt.
 */
#include "framework/utilities/utilities.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "framework/utilities/utf16.h"

namespace Quillon {
namespace {

// The content of a JSON string: quotes, backslashes and control characters escaped.
void escapeInto(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: bytes of UTF-8 sequences would be
                // negative there, pass as below 0x20 and be escaped. As it is, they are copied
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
}

void writeText(std::string& out, std::string_view text, bool addQuoteEscapes) {
    std::string content;
    escapeInto(content, text);
    if (!addQuoteEscapes) {
        out += '"';
        out += content;
        out += '"';
        return;
    }
    // The whole token escaped once more, so it can sit inside another JSON text.
    out += "\\\"";
    // content has been escaped once already. For the text a"b it holds a\"b, and this second pass
    // writes a\\\"b.
    escapeInto(out, content);
    out += "\\\"";
}

// Declared ahead because writeMap and writeValue call each other.
void writeValue(std::string& out, const SaveValue& data, bool addQuoteEscapes);

void writeMap(std::string& out, const SaveMap& map, bool addQuoteEscapes) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        writeText(out, key, addQuoteEscapes);
        out += ':';
        writeValue(out, value, addQuoteEscapes);
    }
    out += '}';
}

void writeValue(std::string& out, const SaveValue& data, bool addQuoteEscapes) {
    if (const auto* map = std::get_if<SaveMap>(&data.value)) {
        writeMap(out, *map, addQuoteEscapes);
    } else if (const auto* list = std::get_if<SaveList>(&data.value)) {
        out += '[';
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i > 0) out += ',';
            writeValue(out, (*list)[i], addQuoteEscapes);
        }
        out += ']';
    } else if (const auto* text = std::get_if<std::string>(&data.value)) {
        writeText(out, *text, addQuoteEscapes);
    } else if (const auto* c = std::get_if<char>(&data.value)) {
        // A char is written as a one-character string, not as a number.
        writeText(out, std::string_view(c, 1), addQuoteEscapes);
    } else if (const auto* b = std::get_if<bool>(&data.value)) {
        out += *b ? "true" : "false";
    } else {
        // std::get throws when the value holds something else, so a new type in SaveValue needs
        // its own branch above.
        out += std::to_string(std::get<std::int64_t>(data.value));
    }
}

}  // namespace

engine::Vec2 Utilities::MousePosition() {
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt) return {};
    for (const auto& [id, pointer] : rt->input().pointers())
        if (pointer.down) return pointer.position;
    return {};
}

engine::Canvas* Utilities::GetCanvas(const engine::Object& transform) {
    for (const engine::Object* o = &transform; o; o = o->parent())
        if (auto* canvas = o->getComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

engine::Canvas* Utilities::GetCanvasCamera(const engine::Object& canvasChild) {
    return engine::Canvas::of(canvasChild);
}

void Utilities::SetGridCellSize(engine::GridLayoutGroup& grid) {
    const int n = grid.constraintCount;
    // Also keeps the division by n below away from zero.
    if (n < 1) {
        engine::log::warning("[Utilities] SetGridCellSize: constraint count {} leaves no cells; cell size kept.", n);
        return;
    }
    const engine::Vec2 rect = grid.object().size();
    float size, padding, spacing;
    if (grid.constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
        size = rect.x;
        padding = grid.padding.left + grid.padding.right;
        spacing = grid.spacing.x;
    } else {
        // Any constraint other than a fixed column count is measured by height, with n taken as
        // the number of rows.
        size = rect.y;
        padding = grid.padding.top + grid.padding.bottom;
        spacing = grid.spacing.y;
    }
    // n cells have n - 1 gaps between them. With width 335, four columns, spacing 5 and padding 10
    // on each side, 335 - (15 + 20) leaves 300, so a cell is 75.
    const float cell = (size - (spacing * static_cast<float>(n - 1) + padding)) / static_cast<float>(n);
    grid.cellSize = {cell, cell};
}

std::string Utilities::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
    std::string out;
    writeValue(out, data, addQuoteEscapes);
    return out;
}

std::string Utilities::ConvertToJsonString(const SaveMap& data, bool addQuoteEscapes) {
    std::string out;
    writeMap(out, data, addQuoteEscapes);
    return out;
}

std::u16string Utilities::EncryptDecrypt(std::u16string_view text, int key) {
    // Only the low 16 bits count: keys 1 and 65537 scramble alike, and -1 gives the mask 0xFFFF.
    const auto mask = static_cast<char16_t>(key & 0xFFFF);
    std::u16string out(text);
    for (auto& unit : out) unit = static_cast<char16_t>(unit ^ mask);
    return out;
}

std::optional<std::string> Utilities::EncryptDecrypt(std::string_view text, int key) {
    auto units = utf8ToUtf16(text);
    if (!units) return std::nullopt;
    // The second conversion fails when the XOR leaves an unpaired surrogate: "A" (0x41) with key
    // 0xD800 becomes 0xD841, a high surrogate with no partner.
    return utf16ToUtf8(EncryptDecrypt(std::u16string_view(*units), key));
}

}  // namespace Quillon
