// A server of the test's own for the grab engine: the deliverable, the small map below and a
// configuration that gives each player of the roster its letters. A fresh server per test.
//
// The map "grab_test": a drum (prop_physics) hanging at (0 0 40) until the first frame lets
// it fall, a multiplayer drum standing at (0 -300 0), and a crowbar (no physics class) lying
// at (0 300 0). Players are placed with `pos`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sim_game.h"
#include "mathlib/vector.h"
#include "game_dir_fixture.h"

class GrabTest : public GameDirServerTest
{
protected:
    // The roster: name, network ID and letters; "" letters is an entry without any, null no
    // entry at all.
    struct Member
    {
        const char *name;
        const char *networkId;
        const char *letters;
    };
    static const Member kRoster[];

    sim::Options MakeOptions() override;
    void SetUp() override;

    // The configuration's Options block; rewritten with WriteConfig, read at the next map start.
    virtual std::string OptionsBlock() { return ""; }
    void WriteConfig(const std::string &usersBlock, const std::string &optionsBlock);

    // Connects a roster member; returns its client index.
    int Join(const std::string &name);
    // Bob stands at (0 200 0), and `holder`, who has joined, faces him as kFacingTheDrum faces
    // the drum (the hold distance 364, the grabbed point 0.7 short). Returns bob's index.
    int FaceBob(const std::string &holder);

    int drum = 0;         // the hanging drum
    int standingDrum = 0; // the multiplayer drum
    int crowbar = 0;
};

// `pos` arguments after the name that put eyes at (-380.7 0 64) looking along +x, at the
// hanging drum's near face (-16 0 64): 300.7 units from where the trace starts, so the hold
// distance is 364, and the grabbed point (offset -16 0 24 from the drum's origin) lies 0.7
// short of the hold point.
extern const char *const kFacingTheDrum;

// The hold point the frame update aims at: `distance` along the view from the eyes.
Vector HoldPoint(const Vector &eyes, const QAngle &view, float distance);
