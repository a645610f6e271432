// Drawing the recorded run. World units throughout: x to the right, and y up, which SVG
// draws downward, so every y is written negated.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "common/text.h"
#include "program/label_layout.h"
#include "program/run_picture.h"
#include "sim_engine/world_geometry.h"

namespace sim
{
namespace
{
// Free space on each side, beyond the arena, for labels near the walls.
const float kMargin = 48.0f;
// Measured from the player's centre: the circle's radius is 16, so 32 units of the line show
// outside it.
const float kViewLength = 48.0f;
const float kRadiansPerDegree = 3.14159265f / 180.0f;

// Makes names and hint texts fit for element content and for attributes in double quotes, the only
// quotes used here. Going character by character escapes each "&" once: "a<b&c" becomes
// "a&lt;b&amp;c".
std::string Escaped(const std::string &text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// World y as SVG's (0 - y, so that no "-0.0" appears).
float Down(float y)
{
    return 0.0f - y;
}

// One pair of a polyline's points: world (12, 34.5) becomes "12.0,-34.5".
std::string Point(const Vector &at)
{
    return Format("%.1f,%.1f", at.x, Down(at.y));
}

// The name serves three times: as the mark's class, in its tooltip and as its label. It goes out
// unescaped, so it must stay plain text.
const char *MarkName(RunPicture::Mark::Kind kind)
{
    switch (kind)
    {
    case RunPicture::Mark::kGrabbed: return "grabbed";
    case RunPicture::Mark::kReleased: return "released";
    case RunPicture::Mark::kThrown: return "thrown";
    }
    return "";
}

const char *MarkColour(RunPicture::Mark::Kind kind)
{
    switch (kind)
    {
    case RunPicture::Mark::kGrabbed: return "#2a9d2a";
    case RunPicture::Mark::kReleased: return "#2060c0";
    case RunPicture::Mark::kThrown: return "#d03020";
    }
    return "black";
}

void WriteWalls(std::ostream &out)
{
    out << "<g class=\"walls\" fill=\"#555\">\n";
    for (int i = 0; i < kArenaBrushCount; ++i)
    {
        const WorldBrush &brush = kArenaBrushes[i];
        if (brush.maxs.z <= 0.0f)
            continue; // the floor: the picture's background
        // SVG places a rectangle by its upper left corner, which is the brush's largest world y. A
        // brush from (-10, 20) to (30, 50) gives x -10, y -50, width 40, height 30.
        out << Format("<rect class=\"wall\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>\n", brush.mins.x,
                      Down(brush.maxs.y), brush.maxs.x - brush.mins.x, brush.maxs.y - brush.mins.y);
    }
    out << "</g>\n";
}

// Draws each player as a dashed line through his poses, with a circle and a view line at each
// pose. The name stands at the last pose, where the player ended up.
void WritePlayers(std::ostream &out, const std::vector<RunPicture::PlayerTrack> &players, LabelLayout &labels)
{
    out << "<g class=\"players\">\n";
    for (const RunPicture::PlayerTrack &track : players)
    {
        if (track.poses.empty())
            continue;
        out << "<g class=\"player\" data-name=\"" << Escaped(track.name) << "\">\n";
        // A single pose gives no line, only its circle.
        if (track.poses.size() > 1)
        {
            out << "<polyline class=\"track\" fill=\"none\" stroke=\"#888\" stroke-width=\"3\" stroke-dasharray=\"12 8\" points=\"";
            for (size_t i = 0; i < track.poses.size(); ++i)
                out << (i ? " " : "") << Point(track.poses[i].origin);
            out << "\"/>\n";
        }
        for (const RunPicture::Pose &pose : track.poses)
        {
            const float yaw = pose.yaw * kRadiansPerDegree;
            // Yaw 0 looks along +x and 90 along +y, which Down turns into up on the picture. Pitch
            // is not recorded, so the line has the same length wherever the player looks.
            const Vector view = pose.origin + Vector(cosf(yaw), sinf(yaw), 0.0f) * kViewLength;
            out << Format("<circle class=\"position\" cx=\"%.1f\" cy=\"%.1f\" r=\"16\" fill=\"#f0c040\" stroke=\"#333\"/>",
                          pose.origin.x, Down(pose.origin.y))
                << Format("<line class=\"view\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#333\" stroke-width=\"4\"/>\n",
                          pose.origin.x, Down(pose.origin.y), view.x, Down(view.y));
        }
        const Vector &last = track.poses.back().origin;
        const float x = last.x + 20.0f;
        // The layout may move a text only up or down: x is kept and the y it returns must be the
        // one drawn. It is given the unescaped length, since "&amp;" shows as one character.
        const float y = labels.Place(x, Down(last.y) + 36.0f, track.name.size(), 1);
        out << Format("<text class=\"name\" x=\"%.1f\" y=\"%.1f\">", x, y) << Escaped(track.name) << "</text>\n</g>\n";
    }
    out << "</g>\n";
}

// Draws each path as one line with its label at the first point and its marks on top. Marks come
// after the line in the output because SVG paints later elements over earlier ones.
void WritePaths(std::ostream &out, const std::vector<RunPicture::EntityPath> &paths, LabelLayout &labels)
{
    out << "<g class=\"paths\">\n";
    for (const RunPicture::EntityPath &path : paths)
    {
        out << Format("<g class=\"path\" data-entity=\"%d\">\n", path.entity);
        out << "<polyline class=\"path-line\" fill=\"none\" stroke=\"#7030a0\" stroke-width=\"4\" points=\"";
        for (size_t i = 0; i < path.points.size(); ++i)
            out << (i ? " " : "") << Point(path.points[i]);
        out << "\"/>\n";
        if (!path.points.empty())
        {
            const float x = path.points.front().x + 20.0f;
            const float y = labels.Place(x, Down(path.points.front().y) - 20.0f, path.label.size(), 1);
            out << Format("<text class=\"label\" x=\"%.1f\" y=\"%.1f\" fill=\"#7030a0\">", x, y) << Escaped(path.label)
                << "</text>\n";
        }
        for (const RunPicture::Mark &mark : path.marks)
        {
            const float x = mark.at.x + 16.0f;
            // The label starts 16 to the right of the mark's centre, 4 clear of its circle of
            // radius 12.
            const float y = labels.Place(x, Down(mark.at.y) + 8.0f, strlen(MarkName(mark.kind)), 1);
            out << Format("<circle class=\"mark %s\" cx=\"%.1f\" cy=\"%.1f\" r=\"12\" fill=\"%s\">", MarkName(mark.kind),
                          mark.at.x, Down(mark.at.y), MarkColour(mark.kind))
                << Format("<title>%s by %s at %.2f s</title></circle>", MarkName(mark.kind), Escaped(mark.by).c_str(),
                          mark.time)
                << Format("<text class=\"mark-label\" x=\"%.1f\" y=\"%.1f\" fill=\"%s\">%s</text>\n", x, y,
                          MarkColour(mark.kind), MarkName(mark.kind));
        }
        out << "</g>\n";
    }
    out << "</g>\n";
}

// Each hint beside where the player stood, in its lines; the layout stacks those of one spot.
void WriteHints(std::ostream &out, const std::vector<RunPicture::Hint> &hints, LabelLayout &labels)
{
    out << "<g class=\"hints\" fill=\"#222\">\n";
    std::vector<std::string> lines;
    for (const RunPicture::Hint &hint : hints)
    {
        // The time and name are part of the first line, so they count towards its length below.
        const std::string text = Format("%.2f s %s: ", hint.time, hint.player.c_str()) + hint.text;
        lines.clear();
        size_t longest = 0;
        // Splits at line breaks: "a\nb" gives two lines, and a text without a break gives one.
        // There is at least one line, so the layout is not asked for a block of zero lines.
        for (size_t start = 0;;)
        {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            longest = std::max(longest, lines.back().size());
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        const float x = hint.at.x + 28.0f;
        const float y = labels.Place(x, Down(hint.at.y) - 60.0f, longest, static_cast<int>(lines.size()));
        out << Format("<text class=\"hint\" x=\"%.1f\" y=\"%.1f\">", x, y);
        // Each line repeats x to return to the left edge and moves down from the line before; the
        // first stays at the y the layout gave.
        for (size_t line = 0; line < lines.size(); ++line)
            out << Format("<tspan x=\"%.1f\" dy=\"%s\">", x, line ? "1.1em" : "0") << Escaped(lines[line]) << "</tspan>";
        out << "</text>\n";
    }
    out << "</g>\n";
}
} // namespace

void RunPicture::WriteSvg(std::ostream &out) const
{
    // Half the side of the square shown, centred on the world's origin.
    const float half = kArenaHalfWidth + 64.0f + kMargin;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The view box is in world units, so the shapes need no scaling. The font size is the layout's
    // own, which keeps the drawn text in step with the room reserved for it.
    out << Format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%.0f %.0f %.0f %.0f\" width=\"1024\" height=\"1024\" "
                  "font-family=\"sans-serif\" font-size=\"%.0f\">\n",
                  -half, -half, 2.0f * half, 2.0f * half, LabelLayout::kFontSize);
    out << "<title>" << Escaped(map_.empty() ? "quorvel-sim" : map_) << " from above</title>\n";
    out << Format("<rect class=\"floor\" x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"#f4f1ea\"/>\n", -half,
                  -half, 2.0f * half, 2.0f * half);
    WriteWalls(out);
    // Texts in the order they are drawn: names, then the paths' labels and marks, then hints.
    LabelLayout labels;
    // All three writers share one layout, so a later text gives way to those placed before it;
    // changing the order of the calls moves labels.
    WritePlayers(out, players_, labels);
    WritePaths(out, paths_, labels);
    WriteHints(out, hints_, labels);
    out << "</svg>\n";
}
} // namespace sim
