// A server with the plug-in binary whose configuration lets alice (STEAM_0:1:1234) grab
// players and props and throw them; bob (STEAM_0:0:42) may grab props.
#pragma once

#include "support/configuration_text.h"
#include "support/game_dir_fixture.h"

class GrabServerTest : public GameDirServerTest
{
protected:
    void SetUp() override
    {
        game_.Write("addons/quorvel/quorvel_config.txt", UsersFile("\"STEAM_0:1:1234\" \"bcd\"\n\"STEAM_0:0:42\" \"c\"\n"));
        GameDirServerTest::SetUp();
        Exec("connect alice STEAM_0:1:1234");
        Exec("connect bob STEAM_0:0:42");
        Exec("run 0.5"); // the map's props settle on the floor
    }
};
