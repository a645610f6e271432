// The picture of a run, recorded from a server with the real plug-in binary loaded and drawn
// as SVG: what it shows of the walls, the players, the held entities' paths and the hints.
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "program/run_picture.h"
#include "sim_fixture.h"

using ::testing::HasSubstr;

namespace
{
class PictureTest : public SimServerTest
{
protected:
    void SetUp() override
    {
        SimServerTest::SetUp();
        picture_.reset(new sim::RunPicture(server()));
        server().SetRunObserver(picture_.get());
    }

    void TearDown() override
    {
        server().SetRunObserver(nullptr);
        SimServerTest::TearDown();
    }

    std::string Svg() const
    {
        std::ostringstream out;
        picture_->WriteSvg(out);
        return out.str();
    }

    std::unique_ptr<sim::RunPicture> picture_;
};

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

TEST_F(PictureTest, EscapesTextTheSvgWouldReadAsMarkup)
{
    Exec("connect \"a<b&c\" STEAM_0:1:1234");
    EXPECT_THAT(Svg(), HasSubstr("data-name=\"a&lt;b&amp;c\""));
}
} // namespace
