// The simulated server's own console lines (the operator's and the tests' controls); any
// other line goes to the engine's console.
#include <stdio.h>

#include <cmath>

#include "common/text.h"
#include "simulator.h"

namespace sim
{
namespace
{
// The longest stretch one `run` line may advance, to keep a typo from hanging the server.
const double kMaxRunSeconds = 3600.0;

// One decimal, as a reader compares them: a value that rounds to zero prints "0.0", whatever
// its sign.
std::string Tenths(float value)
{
    // Rounding comes first and the sign is dropped after it: -0.04 gives "0.0", while -0.06 stays
    // "-0.1".
    std::string text = Format("%.1f", value);
    return text == "-0.0" ? "0.0" : text;
}

// For positions, velocities and angles alike: whatever has x, y and z, as "(0.0 64.0 -12.5)".
template <typename Triple> std::string Tenths(const Triple &v)
{
    return "(" + Tenths(v.x) + " " + Tenths(v.y) + " " + Tenths(v.z) + ")";
}
} // namespace

// One row of the table of console lines. The handler gets the parsed line with the name as
// argument 0, and returns whether the line did what it asked; it prints its own errors.
struct Server::LineCommand
{
    const char *name;
    int minArgs; // counting the name itself
    int maxArgs; // -1: no limit
    const char *usage;
    const char *description; // one line, for `help`
    bool (Server::*run)(const CommandArgs &);
};

// Names are compared without regard to case, and a name found here does not reach the engine's
// console. "help" prints the rows in this order. The limits count the name: "map NAME" is 2, and
// "as NAME LINE" takes 3 or more because LINE may hold many words.
const Server::LineCommand Server::kLineCommands[] = {
    {"map", 2, 2, "map NAME",
     "ends the running map and starts NAME: maps/NAME.ent in the game directory, or the built-in dm_quorvel; the "
     "clients come back in one a frame",
     &Server::Map},
    {"connect", 3, 3, "connect NAME NETWORKID",
     "a client joins with that network ID (STEAM_0:1:1234, STEAM_1:1:1234, [U:1:2469], or BOT for a bot)",
     &Server::Connect},
    {"disconnect", 2, 2, "disconnect NAME", "the client leaves", &Server::Disconnect},
    {"as", 3, -1, "as NAME LINE", "client NAME types LINE at its console", &Server::As},
    {"pos", 5, 7, "pos NAME X Y Z [PITCH YAW]",
     "puts a player there, its eyes 64 above, looking that way (pitch > 0 looks down; yaw 0 along +x, 90 along +y)",
     &Server::Pos},
    {"team", 3, 3, "team NAME N", "moves a player to team N", &Server::Team},
    {"run", 2, 2, "run SECONDS", "advances the server by that much time, frame by frame (15 ms each)", &Server::Run},
    {"pause", 2, 2, "pause on|off", "while paused, frames run but nothing moves and the time stands still",
     &Server::Pause},
    {"event", 2, 2, "event NAME", "the game fires that game event (round_start, round_end)", &Server::Event},
    {"ents", 1, 2, "ents [CLASS]",
     "lists the entities (of that class): index, class, model, origin, angles, velocity, physics", &Server::Ents},
    {"downloadables", 1, 1, "downloadables", "lists the engine's downloadables table (the models the plug-in offers)",
     &Server::Downloadables},
    {"precached", 1, 1, "precached", "lists the precached models", &Server::Precached},
    {"status", 1, 1, "status", "the map and the players: slot, name, network ID, team and what they hold",
     &Server::Status},
    {"help", 1, 1, "help", "this list", &Server::Help},
    {"quit", 1, 1, "quit", "shuts the map down, unloads the plug-ins and ends the run", &Server::QuitLine},
};

// Runs the line and then tells the observer, whether or not the line succeeded. running_ is tested
// afterwards, so a line that stops the server is not followed by AfterLine.
bool Server::Execute(const std::string &line)
{
    const bool done = ExecuteLine(line);
    if (observer_ && running_)
        observer_->AfterLine();
    return done;
}

// Returns false for a line that cannot be parsed, a stopped server, a wrong number of arguments or
// a command that failed. The reason for the first three is printed here.
bool Server::ExecuteLine(const std::string &line)
{
    CommandArgs args;
    std::string error;
    if (!args.Parse(line, error))
    {
        output_.Print(error.c_str());
        return false;
    }
    // An empty line is no error, even when the server is not running, so this test comes before
    // the next.
    if (args.Argc() == 0)
        return true;
    if (!running_)
    {
        output_.Print("The server is not running");
        return false;
    }
    for (const LineCommand &command : kLineCommands)
    {
        if (!EqualsNoCase(args.Argv(0), command.name))
            continue;
        // For example "pos Ann 1 2" has 4 arguments, fewer than the 5 its row demands, and prints
        // the usage. Handlers can therefore read their required arguments without counting them.
        if (args.Argc() < command.minArgs || (command.maxArgs >= 0 && args.Argc() > command.maxArgs))
        {
            output_.Print((std::string("Usage: ") + command.usage).c_str());
            return false;
        }
        return (this->*command.run)(args);
    }
    // Index 0 stands for the server's own console; As passes a client's index instead.
    return engine_.ExecuteCommand(0, args);
}

// Looks up a client by name and reports an unknown one, so callers need only return false. Zero
// can mean "none" because clients are numbered from 1.
int Server::ClientOf(const char *name)
{
    const int index = engine_.ClientIndex(name);
    if (!index)
        output_.Print(Format("No client named \"%s\"", name).c_str());
    return index;
}

bool Server::Map(const CommandArgs &args)
{
    std::string error;
    if (engine_.StartMap(args.Argv(1), error))
        return true;
    output_.Print(error.c_str());
    return false;
}

bool Server::Connect(const CommandArgs &args)
{
    std::string error;
    if (const int clientIndex = engine_.Connect(args.Argv(1), args.Argv(2), error))
    {
        // The slot may have belonged to another client, whose held entity "status" would otherwise
        // show for the new one. The index is known only once the connection has succeeded.
        grabs_.Forget(clientIndex);
        return true;
    }
    output_.Print(error.c_str());
    return false;
}

bool Server::Disconnect(const CommandArgs &args)
{
    return ClientOf(args.Argv(1)) && engine_.Disconnect(args.Argv(1));
}

// Parses the rest of the line again, so that the client's command becomes argument 0: in "as Ann
// say hi" the engine gets "say hi". It goes straight to the engine and not through ExecuteLine, so
// the table's own lines, such as "quit", are not run for a client.
bool Server::As(const CommandArgs &args)
{
    const int index = ClientOf(args.Argv(1));
    if (!index)
        return false;
    CommandArgs typed;
    std::string error;
    if (!typed.Parse(args.Rest(2), error))
    {
        output_.Print(error.c_str());
        return false;
    }
    engine_.ExecuteCommand(index, typed);
    // The line reached the client's console; what the console made of it, the client sees.
    return true;
}

bool Server::Pos(const CommandArgs &args)
{
    const int index = ClientOf(args.Argv(1));
    if (!index)
        return false;
    float values[5] = {};
    const int count = args.Argc() - 2;
    // The table allows 5 to 7 arguments and cannot rule out 6, a pitch without a yaw. "pos Ann 0 0
    // 64 10" has 6, less the command and the name makes 4, and is refused here.
    if (count == 4)
    {
        output_.Print("Usage: pos NAME X Y Z [PITCH YAW]");
        return false;
    }
    // All numbers are read before the player is touched, so a bad one leaves him where he was.
    for (int i = 0; i < count; ++i)
    {
        if (!ParseFloat(args.Argv(i + 2), values[i]))
        {
            output_.Print(Format("pos: \"%s\" is not a number", args.Argv(i + 2)).c_str());
            return false;
        }
    }
    edict_t *player = engine_.Edict(index);
    QAngle angles;
    SimEntityInfo info;
    // With only a position given, the player keeps looking the way he does now.
    if (count == 5)
        angles = QAngle(values[3], values[4], 0.0f);
    else if (engine_.Game()->DescribeEntity(player, &info))
        angles = info.eyeAngles;
    if (engine_.Game()->PlacePlayer(player, Vector(values[0], values[1], values[2]), angles))
        return true;
    output_.Print(Format("pos: %s has no player in the game", args.Argv(1)).c_str());
    return false;
}

bool Server::Team(const CommandArgs &args)
{
    const int index = ClientOf(args.Argv(1));
    if (!index)
        return false;
    int team = 0;
    // Only the form of the number is checked here; which teams exist is left to the game.
    if (!ParseInt(args.Argv(2), team))
    {
        output_.Print(Format("team: \"%s\" is not a number", args.Argv(2)).c_str());
        return false;
    }
    if (engine_.Game()->SetTeam(engine_.Edict(index), team))
        return true;
    output_.Print(Format("team: %s has no player in the game", args.Argv(1)).c_str());
    return false;
}

bool Server::Run(const CommandArgs &args)
{
    float seconds = 0.0f;
    if (!ParseFloat(args.Argv(1), seconds) || seconds < 0.0f || seconds > kMaxRunSeconds)
    {
        output_.Print(Format("run: SECONDS is a number from 0 to %.0f", kMaxRunSeconds).c_str());
        return false;
    }
    if (!engine_.MapRunning())
    {
        output_.Print("run: no map is running");
        return false;
    }
    // Rounds to the nearest whole frame. At 15 ms a frame, "run 1" is 66.67 and runs 67 frames,
    // while "run 0.007" is 0.47 and runs none. The longest run is 240000 frames, well within an
    // int.
    const int frames = static_cast<int>(std::floor(seconds / Engine::kTickInterval + 0.5));
    // Without an observer the engine takes all frames in one call.
    if (!observer_)
    {
        engine_.RunFrames(frames);
        return true;
    }
    // One frame at a time, so that the observer sees the state after each. The loop also ends
    // early when the server stops during a frame.
    for (int i = 0; i < frames && running_; ++i)
    {
        engine_.RunFrames(1);
        observer_->AfterFrame();
    }
    return true;
}

bool Server::Pause(const CommandArgs &args)
{
    const bool on = EqualsNoCase(args.Argv(1), "on");
    // Anything but "on" or "off" changes nothing, so a typo cannot resume a paused server.
    if (!on && !EqualsNoCase(args.Argv(1), "off"))
    {
        output_.Print("Usage: pause on|off");
        return false;
    }
    engine_.SetPaused(on);
    return true;
}

bool Server::Event(const CommandArgs &args)
{
    if (!engine_.MapRunning())
    {
        output_.Print("event: no map is running");
        return false;
    }
    // The name is checked before the game sees it; the message states the limit the check is meant
    // to keep.
    if (!GameEventManager::ValidName(args.Argv(1)))
    {
        output_.Print(
            Format("event: an event name is 1 to %d characters", GameEventManager::kMaxNameLength).c_str());
        return false;
    }
    engine_.Game()->FireGameEvent(args.Argv(1));
    return true;
}

// Goes through every edict slot from 0, the world included, and skips the free ones and those the
// game cannot describe. The optional class must match in full, though not in case.
bool Server::Ents(const CommandArgs &args)
{
    const char *filter = args.Argc() > 1 ? args.Argv(1) : nullptr;
    int listed = 0;
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = engine_.Edict(index);
        SimEntityInfo info;
        if (edict->IsFree() || !engine_.Game()->DescribeEntity(edict, &info))
            continue;
        // The game fills these fixed arrays; ending them here keeps the comparison and the
        // formatting below within their bounds.
        info.className[sizeof(info.className) - 1] = '\0';
        info.modelName[sizeof(info.modelName) - 1] = '\0';
        if (filter && !EqualsNoCase(filter, info.className))
            continue;
        // An entity without a model shows "-", so that the columns after it keep their places.
        std::string line = Format("%4d %s %s origin %s angles %s velocity %s", index, info.className,
                                  info.modelName[0] ? info.modelName : "-", Tenths(info.origin).c_str(),
                                  Tenths(info.angles).c_str(), Tenths(info.velocity).c_str());
        // Physics entities show their physics object's switches and mass, others their own gravity
        // value.
        if (info.hasPhysics)
            line += Format(" physics gravity %s drag %s motion %s mass %.1f", info.physicsGravity ? "on" : "off",
                           info.physicsDrag ? "on" : "off", info.physicsMotion ? "on" : "off", info.physicsMass);
        else
            line += Format(" gravity %g", info.gravity);
        const CBaseHandle attacker(info.physicsAttacker);
        // Entry 0 is the world, which is not worth naming as an attacker.
        if (attacker.IsValid() && attacker.GetEntryIndex() != 0)
            line += Format(" attacker %d", attacker.GetEntryIndex());
        output_.Print(line.c_str());
        ++listed;
    }
    // Counts the lines printed, so with a class given it is the number of matches: "1 entity", "0
    // entities".
    output_.Print(Format("%d entit%s", listed, listed == 1 ? "y" : "ies").c_str());
    return true;
}

// One line per item with its index, then the count ("1 NOUN" or "N NOUNs").
void Server::PrintList(const std::vector<std::string> &items, const char *noun)
{
    for (size_t i = 0; i < items.size(); ++i)
        output_.Print(Format("%4d %s", static_cast<int>(i), items[i].c_str()).c_str());
    output_.Print(Format("%d %s%s", static_cast<int>(items.size()), noun, items.size() == 1 ? "" : "s").c_str());
}

bool Server::Downloadables(const CommandArgs &)
{
    PrintList(engine_.Tables().Downloadables().Strings(), "downloadable");
    return true;
}

bool Server::Precached(const CommandArgs &)
{
    PrintList(engine_.PrecachedModels(), "precached model");
    return true;
}

// Prints the map, the number of players and then a row for each. The rows are collected first
// because their count is printed before them.
bool Server::Status(const CommandArgs &)
{
    if (engine_.MapRunning())
        output_.Print(Format("map %s", engine_.MapName().c_str()).c_str());
    else
        output_.Print("no map is running");
    IPlayerInfoManager *players = engine_.PlayerInfoManager();
    const int maxClients = engine_.Globals().maxClients;
    std::vector<std::string> rows;
    // Client slots start at 1, since edict 0 is the world.
    for (int clientIndex = 1; clientIndex <= maxClients; ++clientIndex)
    {
        edict_t *edict = engine_.Edict(clientIndex);
        // Each step is tried only if the one before gave something, so a free slot or a missing
        // manager just yields no row.
        IPlayerInfo *info = edict && !edict->IsFree() && players ? players->GetPlayerInfo(edict) : nullptr;
        if (!info || !info->IsConnected())
            continue;
        std::string row = Format("%4d %-16s %-20s %4d  ", clientIndex, info->GetName(), info->GetNetworkIDString(),
                                 info->GetTeamIndex());
        // The letters column appears only when a source for it is set. The heading below makes the
        // same test and uses the same widths; change both together or the columns drift apart.
        if (lettersOf_)
            row += Format("%-8s ", lettersOf_(info->GetNetworkIDString()).c_str());
        rows.push_back(row + HeldBy(clientIndex));
    }
    output_.Print(Format("%d of %d players", static_cast<int>(rows.size()), maxClients).c_str());
    if (rows.empty())
        return true;
    std::string heading = Format("%4s %-16s %-20s %4s  ", "slot", "name", "network ID", "team");
    if (lettersOf_)
        heading += Format("%-8s ", "letters");
    output_.Print((heading + "holds").c_str());
    for (const std::string &row : rows)
        output_.Print(row.c_str());
    return true;
}

// What the client holds, as "status" shows it: "-" for nothing, "player NAME" for a player,
// otherwise the class, index and model.
std::string Server::HeldBy(int clientIndex)
{
    const int held = grabs_.Held(clientIndex);
    // The recorded index is checked again here, since the entity may have been removed after the
    // grab was noted.
    edict_t *edict = held > 0 && held < MAX_EDICTS ? engine_.Edict(held) : nullptr;
    SimEntityInfo info;
    if (!edict || edict->IsFree() || !engine_.Game()->DescribeEntity(edict, &info))
        return "-";
    info.className[sizeof(info.className) - 1] = '\0';
    info.modelName[sizeof(info.modelName) - 1] = '\0';
    // Players are told apart first, as their name says more than their class.
    if (IPlayerInfo *player = engine_.PlayerInfoManager()->GetPlayerInfo(edict))
        return Format("player %s", player->GetName());
    return Format("%s %d%s%s", info.className, held, info.modelName[0] ? " " : "", info.modelName);
}

bool Server::Help(const CommandArgs &)
{
    output_.Print("Lines the server reads; any other line is typed at the server console:");
    // Usages are padded to 44 characters; a longer one pushes its description to the right.
    for (const LineCommand &command : kLineCommands)
        output_.Print(Format("  %-44s %s", command.usage, command.description).c_str());
    // Comments have no row in the table, so their help line is written out here.
    output_.Print(Format("  %-44s %s", "// TEXT", "a comment; \";\" does not separate commands").c_str());
    return true;
}

// Gives Quit the signature the table needs; the shutting down itself is done there.
bool Server::QuitLine(const CommandArgs &)
{
    Quit();
    return true;
}
} // namespace sim
