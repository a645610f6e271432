#include "holder_rows.h"

#include <stdio.h>

namespace holder_rows
{
namespace
{
// Two rows of 32 drums, hanging at eye height until the first frame; each player's eyes are
// 380.7 units in front of its drum's origin, looking along +x.
const int kPerRow = 32;
float RowX(int player) { return player < kPerRow ? -600.0f : 300.0f; }
float RowY(int player) { return -930.0f + 60.0f * static_cast<float>(player % kPerRow); }
} // namespace

const char kMapName[] = "holder_rows";
// The user table holds 32 entries: one serves all, with props and throwing.
const char kConfig[] = "\"Quorvel\"\n{\n\"Configuration\"\n{\n\"Users\"\n{\n\"*\" \"cd\"\n}\n}\n}\n";

std::string Map()
{
    std::string map = "{\n\"classname\" \"worldspawn\"\n}\n";
    char block[256];
    for (int i = 0; i < kPlayers; ++i)
    {
        snprintf(block, sizeof block,
                 "{\n\"classname\" \"prop_physics\"\n\"model\" \"models/props_c17/oildrum001.mdl\"\n"
                 "\"origin\" \"%g %g 40\"\n}\n",
                 RowX(i) + 380.7f, RowY(i));
        map += block;
    }
    return map;
}

std::string PlayerName(int player)
{
    return "p" + std::to_string(player);
}

std::string ConnectLine(int player)
{
    return "connect " + PlayerName(player) + " STEAM_0:1:" + std::to_string(1000 + player);
}

std::string PlaceLine(int player)
{
    char line[96];
    snprintf(line, sizeof line, "pos %s %g %g 0 0 0", PlayerName(player).c_str(), RowX(player), RowY(player));
    return line;
}
} // namespace holder_rows
