// Utilities: the framework's small static helpers.
//
//   engine::Vec2 p = Quillon::Utilities::MousePosition();           // first touch, or (0, 0)
//   Quillon::Utilities::SetGridCellSize(*grid);                     // square cells filling the grid
//   std::string json = Quillon::Utilities::ConvertToJsonString(map, false);
//   auto scrambled = Quillon::Utilities::EncryptDecrypt(json, key); // same call unscrambles
//
// Positions are engine screen pixels (origin top-left, y down), as every
// engine input and mapping uses them.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math.h"
#include "framework/save/save_value.h"

namespace engine {
class Canvas;
class GridLayoutGroup;
class Object;
}  // namespace engine

namespace Quillon {

class Utilities {
public:
    // The position of the first finger down (lowest pointer id); (0, 0) when none is down.
    static engine::Vec2 MousePosition();

    // The first of the object and its ancestors that carries a canvas; nullptr past the top.
    static engine::Canvas* GetCanvas(const engine::Object& transform);

    // What maps screen positions to the canvas that draws canvasChild. Canvases
    // here have no separate camera: each maps itself to the screen, so this is
    // the top-level canvas the child is drawn by; nullptr when there is none.
    static engine::Canvas* GetCanvasCamera(const engine::Object& canvasChild);

    // Square cells, constraintCount of them across the constrained axis of the
    // grid's own rectangle (columns across the width, otherwise rows down the height).
    static void SetGridCellSize(engine::GridLayoutGroup& grid);

    template <class T>
    static void SwapValue(T& a, T& b) {
        T t = std::move(a);
        a = std::move(b);
        b = std::move(t);
    }

    // Cubic ease in (t^3) and ease out (1 - (1 - t)^3) of a 0..1 progress.
    static float EaseIn(float t) { return engine::easeInCubic(t); }
    static float EaseOut(float t) { return engine::easeOutCubic(t); }

    // Compact JSON: no spaces, map entries in their order. Quotes, backslashes
    // and control characters inside texts and keys are escaped. With
    // addQuoteEscapes the result is itself escaped for use inside a JSON text
    // (every quote written as \", so {"a":1} becomes {\"a\":1}).
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);
    static std::string ConvertToJsonString(const SaveMap& data, bool addQuoteEscapes);

    // Every 16-bit code unit XOR key (kept to 16 bits); the same call undoes it.
    static std::u16string EncryptDecrypt(std::u16string_view text, int key);
    // The same on a UTF-8 text: decoded to 16-bit code units, scrambled and
    // encoded back. Empty when the input is not valid UTF-8 or the key turns
    // it into something UTF-8 cannot hold (an unpaired surrogate).
    static std::optional<std::string> EncryptDecrypt(std::string_view text, int key);
};

}  // namespace Quillon
