// The picture of a run, recorded from a server with the real plug-in binary loaded and drawn
// as SVG: what it shows of the walls, the players, the held entities' paths and the hints.
#include <string.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "grab_server.h"
#include "program/run_picture.h"
#include "sim_fixture.h"

using ::testing::HasSubstr;

namespace
{
// Records the run of the fixture's server from its start.
template <class Fixture>
class Recorded : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        picture_.reset(new sim::RunPicture(this->server()));
        this->server().SetRunObserver(picture_.get());
    }

    void TearDown() override
    {
        this->server().SetRunObserver(nullptr);
        Fixture::TearDown();
    }

    std::string Svg() const
    {
        std::ostringstream out;
        picture_->WriteSvg(out);
        return out.str();
    }

    std::unique_ptr<sim::RunPicture> picture_;
};

using PictureTest = Recorded<SimServerTest>;
using GrabPictureTest = Recorded<GrabServerTest>;

TEST_F(PictureTest, DrawsTheWallsAndWhereEachPlayerStoodAndLooked)
{
    Exec("connect alice STEAM_0:1:1234");
    Exec("pos alice 100 200 0 0 90");
    Exec("run 0.1");
    Exec("pos alice -300 0 0 0 180");
    Exec("connect bob STEAM_0:0:77");
    Exec("pos bob 500 -500 0 0 0");

    const std::string svg = Svg();
    EXPECT_THAT(svg, HasSubstr("<title>dm_quorvel from above</title>"));
    // Four walls, each 64 thick, their inner faces at 1024; y is drawn downward.
    for (const char *wall : {"x=\"1024.0\" y=\"-1088.0\" width=\"64.0\" height=\"2176.0\"",
                             "x=\"-1088.0\" y=\"-1088.0\" width=\"64.0\" height=\"2176.0\"",
                             "x=\"-1024.0\" y=\"-1088.0\" width=\"2048.0\" height=\"64.0\"",
                             "x=\"-1024.0\" y=\"1024.0\" width=\"2048.0\" height=\"64.0\""})
        EXPECT_THAT(svg, HasSubstr("<rect class=\"wall\" " + std::string(wall) + "/>"));

    ASSERT_EQ(2u, picture_->Players().size());
    const sim::RunPicture::PlayerTrack &alice = picture_->Players()[0];
    EXPECT_EQ("alice", alice.name);
    ASSERT_EQ(3u, alice.poses.size()) << "the spawn point, then the two places she was put";
    EXPECT_EQ(Vector(100, 200, 0), alice.poses[1].origin);
    EXPECT_EQ(90.0f, alice.poses[1].yaw);
    EXPECT_EQ(Vector(-300, 0, 0), alice.poses[2].origin);
    // Her view from the second place points along +y (up in the picture), 48 long.
    EXPECT_THAT(svg, HasSubstr("<line class=\"view\" x1=\"100.0\" y1=\"-200.0\" x2=\"100.0\" y2=\"-248.0\""));
    EXPECT_THAT(svg, HasSubstr("100.0,-200.0 -300.0,0.0\"/>")) << "her track";
    EXPECT_THAT(svg, HasSubstr("<text class=\"name\" x=\"520.0\" y=\"536.0\">bob</text>"));
    EXPECT_THAT(svg, HasSubstr("<g class=\"paths\">\n</g>")) << "nothing was held";
}

// alice grabs the built-in map's barrel (at 128 0) from 200 units, turns to look along +y,
// which brings it round in front of her, and throws it into the +y wall; then she grabs the
// crate (at 128 96) and lets it go.
TEST_F(GrabPictureTest, DrawsThePathsOfHeldEntitiesWithTheirMarksAndTheHints)
{
    Exec("pos alice -72 0 0 12 0");
    Exec("as alice +grab");
    Exec("pos alice -72 0 0 0 90");
    Exec("run 1");
    Exec("as alice grab_shoot");
    Exec("run 2");
    Exec("pos alice -72 96 0 12 0");
    Exec("as alice +grab");
    Exec("run 0.5");
    Exec("as alice -grab");
    Exec("run 1");

    ASSERT_EQ(4u, picture_->Hints().size());
    const std::vector<sim::RunPicture::Hint> &hints = picture_->Hints();
    ASSERT_EQ(0u, hints[0].text.find("You grabbed onto prop id "));
    const std::string barrel = hints[0].text.substr(strlen("You grabbed onto prop id "));
    EXPECT_EQ("You have released your grabbed item", hints[1].text);
    EXPECT_EQ(0u, hints[2].text.find("You grabbed onto prop id "));
    EXPECT_EQ("You have released your grabbed item", hints[3].text);
    for (const sim::RunPicture::Hint &hint : hints)
        EXPECT_EQ("alice", hint.player);
    EXPECT_EQ(Vector(-72, 0, 0), hints[0].at) << "shown where she stood";
    EXPECT_FLOAT_EQ(0.495f, hints[0].time);

    ASSERT_EQ(2u, picture_->Paths().size());
    const sim::RunPicture::EntityPath &thrown = picture_->Paths()[0];
    EXPECT_EQ("prop_physics " + barrel, thrown.label);
    ASSERT_EQ(2u, thrown.marks.size());
    EXPECT_EQ(sim::RunPicture::Mark::kGrabbed, thrown.marks[0].kind);
    EXPECT_EQ(128.0f, thrown.marks[0].at.x);
    EXPECT_EQ(0.0f, thrown.marks[0].at.y);
    EXPECT_EQ(sim::RunPicture::Mark::kThrown, thrown.marks[1].kind) << "released by the plug-in in a frame";
    EXPECT_EQ("alice", thrown.marks[1].by);
    EXPECT_GT(thrown.marks[1].at.y, 150.0f) << "thrown from in front of her";
    EXPECT_EQ(Vector(128, 0, 0), thrown.points.front());
    EXPECT_GT(thrown.points.back().y, 950.0f) << "it ends at the +y wall";

    const sim::RunPicture::EntityPath &dropped = picture_->Paths()[1];
    ASSERT_EQ(2u, dropped.marks.size());
    EXPECT_EQ("prop_physics " + hints[2].text.substr(strlen("You grabbed onto prop id ")), dropped.label);
    EXPECT_EQ(sim::RunPicture::Mark::kReleased, dropped.marks[1].kind) << "released by her console line";

    const std::string svg = Svg();
    EXPECT_THAT(svg, HasSubstr("<g class=\"path\" data-entity=\"" + barrel + "\">\n"
                               "<polyline class=\"path-line\" fill=\"none\" stroke=\"#7030a0\" stroke-width=\"4\" "
                               "points=\"128.0,0.0 "));
    EXPECT_THAT(svg, HasSubstr(">prop_physics " + barrel + "</text>"));
    EXPECT_THAT(svg, HasSubstr("<circle class=\"mark grabbed\" cx=\"128.0\" cy=\"0.0\""));
    EXPECT_THAT(svg, HasSubstr("<title>thrown by alice at "));
    EXPECT_THAT(svg, HasSubstr("<circle class=\"mark released\""));
    EXPECT_THAT(svg, HasSubstr(">0.49 s alice: You grabbed onto prop id " + barrel + "</tspan>"));
}

// A hint in two lines is drawn as two: bob is refused the barrel alice handled last.
TEST_F(GrabPictureTest, DrawsEachLineOfAHint)
{
    Exec("pos alice -72 0 0 12 0");
    Exec("as alice +grab");
    Exec("as alice -grab");
    Exec("pos bob -72 0 0 12 0");
    Exec("as bob +grab");
    EXPECT_THAT(Svg(), HasSubstr("<tspan x=\"-44.0\" dy=\"0\">0.49 s bob: You cannot grab this object.</tspan>"
                                 "<tspan x=\"-44.0\" dy=\"1.1em\">Another player owns this entity.</tspan>"));
}

// The texts of an SVG picture and the space each takes, measured more leniently than the
// picture lays them out: half a font size a character, a line from 0.7 of it above its
// baseline to 0.2 below.
struct DrawnText
{
    std::string text;
    float left, top, right, bottom;
};

std::vector<DrawnText> DrawnTexts(const std::string &svg)
{
    const float font = 22.0f, lineHeight = 1.1f * font;
    std::vector<DrawnText> texts;
    const std::regex element("<text class=\"[^\"]*\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>(.*?)</text>");
    for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it)
    {
        const float x = std::stof((*it)[1]), y = std::stof((*it)[2]);
        // One line, or one a tspan.
        std::vector<std::string> lines;
        const std::string inner = (*it)[3];
        const std::regex tspan("<tspan[^>]*>(.*?)</tspan>");
        for (std::sregex_iterator line(inner.begin(), inner.end(), tspan), none; line != none; ++line)
            lines.push_back((*line)[1]);
        if (lines.empty())
            lines.push_back(inner);
        size_t longest = 0;
        for (const std::string &line : lines)
            longest = std::max(longest, line.size());
        texts.push_back({lines[0], x, y - 0.7f * font, x + longest * 0.5f * font,
                         y + (lines.size() - 1) * lineHeight + 0.2f * font});
    }
    return texts;
}

// alice grabs the barrel and lets go at once, so that both marks stand at one spot, then gets
// a refusal 70 units nearer: every text is drawn clear of every other.
TEST_F(GrabPictureTest, NoTextIsDrawnOverAnother)
{
    Exec("pos alice -72 0 0 12 0");
    Exec("as alice +grab");
    Exec("as alice -grab");
    Exec("pos bob -2 0 0 12 0");
    Exec("as bob +grab");
    Exec("run 0.1");

    const std::vector<DrawnText> texts = DrawnTexts(Svg());
    ASSERT_GE(texts.size(), 8u) << "two names, a path's label, two marks and three hints";
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
        {
            const DrawnText &a = texts[i], &b = texts[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
}

TEST_F(PictureTest, EscapesTextTheSvgWouldReadAsMarkup)
{
    Exec("connect \"a<b&c\" STEAM_0:1:1234");
    EXPECT_THAT(Svg(), HasSubstr("data-name=\"a&lt;b&amp;c\""));
}
} // namespace
