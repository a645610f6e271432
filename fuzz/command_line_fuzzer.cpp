// Random clients typing random commands with random arguments at the real plug-in in the
// simulated server, between the server's own lines (positions, teams, frames, rounds, maps,
// clients joining and leaving). Every input starts from the same state: the same map, the
// same clients with the same configuration entries. The server must survive whatever the
// input does; AddressSanitizer and UndefinedBehaviorSanitizer watch the plug-in, the game
// library and the server alike.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/binary_names.h"
#include "fuzz_files.h"
#include "simulator.h"

namespace
{
// Players of each kind the access rules know: every letter, some, none, no entry, a bot,
// and one whose ID the engine does not know yet.
const struct
{
    const char *name;
    const char *networkId;
} kClients[] = {
    {"admin", "STEAM_0:1:1001"}, {"builder", "STEAM_0:1:1002"}, {"mover", "STEAM_0:0:1003"},
    {"guest", "STEAM_0:1:1004"}, {"robot", "BOT"},              {"pending", "\"\""},
};
const size_t kClientCount = sizeof(kClients) / sizeof(kClients[0]);

const char kConfiguration[] = R"("Quorvel"
{
	"Deathmatch"
	{
		"models"
		{
			"models/props_c17/oildrum001.mdl"		"drum"
			"models/props_junk/wood_crate001a.mdl"	"crate"
			"models/props_junk/CinderBlock01a.mdl"	"cinderblock"
		}
	}
	"Configuration"
	{
		"Users"
		{
			"STEAM_0:1:1001"	"a"
			"STEAM_0:1:1002"	"cfg"
			"STEAM_0:0:1003"	"bcde"
			"BOT"	"h"
		}
		"Options"
		{
			"SameTeamAccessOnly"	"1"
			"ReplacePhysics"	"1"
			"MaxEntityCount"	"40"
			"MaxSpawnsPerPlayer"	"3"
			"RemoveSpawnsOnLeave"	"1"
		}
	}
}
)";

const char *const kCommands[] = {
    "+grab",         "-grab",          "grab_toggle",   "grab_forward",    "grab_reverse",   "grab_shoot",
    "+physcannon",   "-physcannon",    "grab_freeze",   "grab_unfreeze",   "grab_spawn",     "grab_spawnlist",
    "grab_testspawn", "grab_delete",   "grab_deleteall", "grab_teleport",  "grab_help",      "quorvel_version",
    "quorvel_reload",
};
const char *const kWords[] = {
    "0",     "1",      "2",     "-1",   "192",   "193",   "2147483647", "-2147483648", "99999999999",
    "drum",  "crate",  "cinderblock", "DRUM", "d", "", "prop_physics", "prop_vehicle_driveable",
    "worldspawn", "player", "info_player_deathmatch", "models/props_c17/oildrum001.mdl", "1e39", "nan",
    "0.5", "-0.0", "\"two words\"", "//", ";", "\"",
};
const char *const kEvents[] = {"round_start", "round_end", "player_death", "x"};

std::unique_ptr<sim::Server> g_server;

// At the process's exit the server quits before the libraries it loaded go: the host and the
// game keep statics of their own, destroyed in the reverse order they were made.
void QuitAtExit()
{
    g_server.reset();
}

FuzzGameDir &Game()
{
    static FuzzGameDir game("command-lines");
    return game;
}

// The same server at the start of every input: a fresh map, every client back in place.
bool Restart()
{
    if (!g_server || !g_server->Running())
    {
        // The build's game library and host, found through the build's gameinfo.txt as a server
        // finds them, and a map of props beside a configuration of our own; the plug-in opens
        // the library where a server keeps it.
        const std::string library = std::string("bin/server") + sim::kBinarySuffix;
        Game().Copy(sim::DefaultGameDir() + "/" + library, library);
        Game().Copy(sim::DefaultGameDir() + "/addons/metamod/" + library, "addons/metamod/" + library);
        Game().Copy(sim::DefaultGameDir() + "/gameinfo.txt", "gameinfo.txt");
        Game().Copy(sim::DefaultGameDir() + "/maps/dm_props.ent", "maps/dm_props.ent");
        Game().Write("addons/quorvel/quorvel_config.txt", kConfiguration);
        sim::Options options;
        options.gameDir = Game().Path();
        options.pluginPath = sim::DefaultPluginPath();
        options.maxPlayers = 8;
        options.keepRecords = false;
        g_server.reset(new sim::Server(options));
        g_server->SetOutputListener([](const std::string &) {});
        if (!g_server->Start() || !g_server->HasHost())
            FuzzFail("the server does not start with its host");
        static const bool quitsAtExit = atexit(QuitAtExit) == 0;
        (void)quitsAtExit;
    }
    for (const auto &client : kClients)
        g_server->Execute(std::string("disconnect ") + client.name);
    g_server->Execute("map dm_quorvel");
    for (const auto &client : kClients)
        g_server->Execute(std::string("connect ") + client.name + " " + client.networkId);
    return true;
}

std::string Argument(FuzzedDataProvider &input)
{
    if (input.ConsumeBool())
        return kWords[input.ConsumeIntegralInRange<size_t>(0, sizeof(kWords) / sizeof(kWords[0]) - 1)];
    return input.ConsumeRandomLengthString(24);
}

std::string Number(FuzzedDataProvider &input, int low, int high)
{
    return std::to_string(input.ConsumeIntegralInRange<int>(low, high));
}

std::string NextLine(FuzzedDataProvider &input)
{
    const std::string client = kClients[input.ConsumeIntegralInRange<size_t>(0, kClientCount - 1)].name;
    switch (input.ConsumeIntegralInRange<int>(0, 9))
    {
    case 0:
    case 1:
    case 2:
    case 3:
    {
        // A client types one of the plug-in's commands.
        std::string line = "as " + client + " " + kCommands[input.ConsumeIntegralInRange<size_t>(0, sizeof kCommands / sizeof kCommands[0] - 1)];
        for (int n = input.ConsumeIntegralInRange<int>(0, 3); n > 0; --n)
            line += " " + Argument(input);
        return line;
    }
    case 4:
        return "pos " + client + " " + Number(input, -1100, 1100) + " " + Number(input, -1100, 1100) + " " +
               Number(input, -50, 600) + " " + Number(input, -90, 90) + " " + Number(input, -180, 360);
    case 5:
        // A few frames, up to a third of a second: the grab engine steers, throws fly, props
        // fall. (A frame costs the plug-in's whole update, so more would only slow the run.)
        return "run " + std::to_string(input.ConsumeIntegralInRange<int>(1, 20) * 0.015);
    case 6:
        return "event " + std::string(kEvents[input.ConsumeIntegralInRange<size_t>(0, 3)]);
    case 7:
        return input.ConsumeBool() ? "team " + client + " " + Number(input, 0, 3)
                                   : (input.ConsumeBool() ? "disconnect " + client : "ents");
    case 8:
    {
        // The operator reads the configuration again, under whatever grabs are running.
        if (input.ConsumeBool())
            return "quorvel_reload";
        const size_t at = input.ConsumeIntegralInRange<size_t>(0, kClientCount - 1);
        return input.ConsumeBool() ? std::string("connect ") + kClients[at].name + " " + kClients[at].networkId
                                   : std::string(input.ConsumeBool() ? "map dm_props" : "map dm_quorvel");
    }
    default:
        // Anything at all typed by a client.
        return "as " + client + " " + input.ConsumeRandomLengthString(64);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!Restart())
        return 0;
    FuzzedDataProvider input(data, size);
    for (int lines = 0; lines < 64 && input.remaining_bytes() > 0; ++lines)
        g_server->Execute(NextLine(input));
    if (!g_server->Running())
        FuzzFail("a line stopped the server");
    return 0;
}
