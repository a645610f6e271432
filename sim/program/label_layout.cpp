#include "program/label_layout.h"

#include <algorithm>

namespace sim
{
namespace
{
// Wider than most sans-serif characters are, so that an estimate errs toward room to spare.
const float kCharacterWidth = 0.6f;
// How far a text reaches above its baseline and below its last one.
const float kAscent = 0.9f;
const float kDescent = 0.3f;
} // namespace

const float LabelLayout::kFontSize = 22.0f;
const float LabelLayout::kLineHeight = 1.1f * LabelLayout::kFontSize;

float LabelLayout::Place(float x, float y, size_t longestLine, int lines)
{
    const float left = x, right = x + static_cast<float>(longestLine) * kCharacterWidth * kFontSize;
    const float above = kAscent * kFontSize;
    const float height = above + static_cast<float>(lines - 1) * kLineHeight + kDescent * kFontSize;

    // Moving down only, past the texts of its column in the order of their tops: once one lies
    // wholly below the text, so do all after it, and those it has passed lie above it for good.
    inColumn_.clear();
    for (const Box &box : placed_)
        if (box.left < right && left < box.right)
            inColumn_.push_back(box);
    std::sort(inColumn_.begin(), inColumn_.end(), [](const Box &a, const Box &b) { return a.top < b.top; });
    float top = y - above;
    for (const Box &box : inColumn_)
    {
        if (box.top >= top + height)
            break;
        if (box.bottom > top)
            top = box.bottom;
    }
    placed_.push_back({left, top, right, top + height});
    return top + above;
}
} // namespace sim
