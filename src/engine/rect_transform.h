// RectTransform: the rectangle every object has on the UI canvas, laid out
// relative to its parent's rectangle the usual way: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own rectangle), a size delta
// added to the anchored span, and an anchored position of the pivot relative
// to the anchor reference point. Canvas units, y up.
#pragma once
#include "engine/math.h"

namespace engine {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float rotation = 0;  // degrees about the screen normal, counter-clockwise

    // The rectangle's size when the parent's rectangle has the given size.
    Vec2 sizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
    // Own rectangle in own local space (the pivot is the origin).
    Rect localRect(Vec2 parentSize) const {
        Vec2 s = sizeIn(parentSize);
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    // Where the pivot lands in the parent's local space.
    Vec2 pivotInParent(const Rect& parentRect) const {
        Vec2 aMin = parentRect.min() + anchorMin * parentRect.size();
        Vec2 aMax = parentRect.min() + anchorMax * parentRect.size();
        return lerp(aMin, aMax, pivot) + anchoredPosition;
    }
    // Maps own local space to the parent's local space.
    Mat2D localToParent(const Rect& parentRect) const {
        return Mat2D::translation(pivotInParent(parentRect)) * Mat2D::rotationDegrees(rotation) *
               Mat2D::scaling(localScale);
    }

    // Offsets of the rectangle's corners from its anchors (parent-independent).
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    void setOffsetMin(Vec2 v) {
        Vec2 d = v - offsetMin();
        sizeDelta -= d;
        anchoredPosition += d * (Vec2{1, 1} - pivot);
    }
    void setOffsetMax(Vec2 v) {
        Vec2 d = v - offsetMax();
        sizeDelta += d;
        anchoredPosition += d * pivot;
    }
    // Sets the size of the rectangle along one axis, keeping anchors (as the
    // usual SetSizeWithCurrentAnchors does).
    void setSize(Vec2 size, Vec2 parentSize) { sizeDelta = size - (anchorMax - anchorMin) * parentSize; }

    // Stretch to fill the parent exactly.
    void stretchToParent() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

}  // namespace engine
