// Rounds switching the grab engine on and off, with the plug-in linked in so that the tests
// read roundRunning. Every test belongs to the one suite RoundTest (linked_plugin_fixture.h).
#include "core/quorvel_plugin.h"
#include "support/linked_plugin_fixture.h"

#include "engine/igameevents.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An event as some other module might fire it: without a name.
// The plug-in reads only the name; the fields are those of an empty event.
class NamelessEvent : public IGameEvent
{
public:
    const char *GetName() const override { return nullptr; }
    bool IsReliable() const override { return true; }
    bool IsLocal() const override { return false; }
    bool IsEmpty(const char *) override { return true; }
    bool GetBool(const char *, bool defaultValue) override { return defaultValue; }
    int GetInt(const char *, int defaultValue) override { return defaultValue; }
    float GetFloat(const char *, float defaultValue) override { return defaultValue; }
    const char *GetString(const char *, const char *defaultValue) override { return defaultValue; }
    void SetBool(const char *, bool) override {}
    void SetInt(const char *, int) override {}
    void SetFloat(const char *, float) override {}
    void SetString(const char *, const char *) override {}
};

// Every test begins right after a map load and before a frame has run, so roundRunning is false
// and the game's own round start is still to come.
class RoundTest : public LinkedPluginTest
{
protected:
    void SetUp() override
    {
        LinkedPluginTest::SetUp();
        Exec("map dm_quorvel");
    }
};

TEST_F(RoundTest, TheGamesRoundStartAtTheFirstFrameStartsTheRound)
{
    EXPECT_FALSE(roundRunning) << "a new map waits for its round";
    // No event is fired by hand here: one run of 0.015 seconds is enough for the game's own round
    // start to reach the plug-in.
    Exec("run 0.015");
    EXPECT_TRUE(roundRunning);
    Exec("event round_end");
    EXPECT_FALSE(roundRunning);
}

TEST_F(RoundTest, EventNamesComparedWholeAndWithoutCase)
{
    struct Case
    {
        const char *event;
        bool before;
        bool after;
    };
    // Rows that expect no change start from the state a wrong match would alter. "round_star"
    // starts at false, where taking it for round_start would give true; "round_endx" starts at
    // true, where a prefix match on round_end would give false.
    const Case cases[] = {
        {"ROUND_START", false, true},      {"Round_End", true, false},    {"round_start_extra", false, false},
        {"round_star", false, false},      {"round_endx", true, true},    {"player_death", true, true},
        {"player_death", false, false},    {"round_start", true, true},   {"round_end", false, false},
    };
    for (const Case &c : cases)
    {
        // Set directly, so no case depends on what the one before it left behind.
        roundRunning = c.before;
        Exec(std::string("event ") + c.event);
        EXPECT_EQ(c.after, roundRunning) << c.event << (c.before ? " during a round" : " between rounds");
    }
}

TEST_F(RoundTest, LevelShutdownEndsTheRoundUntilTheNextMapsRoundStart)
{
    // No frame has run since SetUp loaded the map, so the round has to be started by hand before
    // the map change can end it.
    Exec("event round_start");
    ASSERT_TRUE(roundRunning);
    Exec("map dm_quorvel");
    EXPECT_FALSE(roundRunning);
    Exec("event player_spawn");
    EXPECT_FALSE(roundRunning);
    Exec("run 0.015");
    EXPECT_TRUE(roundRunning);
}

TEST_F(RoundTest, EventsWithoutANameOrWithoutGlobalsPass)
{
    IGameEventManager2 *events = server().engine().GameEvents();
    NamelessEvent nameless;
    // Both states are tried because an event wrongly acted on could either set the flag or clear
    // it.
    for (bool running : {false, true})
    {
        roundRunning = running;
        events->FireEvent(nullptr, false);
        events->FireEvent(&nameless, false);
        EXPECT_EQ(running, roundRunning);
    }

    // The plug-in object is global and outlives this test, so its pointer is kept and put back.
    // The same event then starts the round, which shows that only the null globals had held it
    // back.
    CGlobalVars *globals = g_QuorvelPlugin.globals;
    g_QuorvelPlugin.globals = nullptr;
    roundRunning = false;
    Exec("event round_start");
    EXPECT_FALSE(roundRunning);
    g_QuorvelPlugin.globals = globals;
    Exec("event round_start");
    EXPECT_TRUE(roundRunning);
}
} // namespace
