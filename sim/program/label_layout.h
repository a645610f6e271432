// Where the picture's texts go so that none is drawn over another: each asks for a place and
// is moved down, if need be, just below the texts already placed that it would cover. A text's
// extent is estimated from its characters, as the picture's one font size sets it. SVG
// coordinates: y grows downward.
#pragma once

#include <stddef.h>

#include <vector>

namespace sim
{
class LabelLayout
{
public:
    // A text of `lines` lines, the longest `longestLine` characters, whose first baseline would
    // start at (x, y): the y it gets.
    float Place(float x, float y, size_t longestLine, int lines);

    static const float kFontSize;
    static const float kLineHeight; // between the baselines of a text's lines: 1.1em

private:
    struct Box
    {
        float left, top, right, bottom;
    };
    std::vector<Box> placed_;
    std::vector<Box> inColumn_; // Place's own, kept to spare an allocation per text
};
} // namespace sim
