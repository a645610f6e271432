// quorvel-sim: a dedicated server with the plug-in loaded, driven by console lines from a
// script, standard input or an interactive console. Output lines go to standard output as
// they happen.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/text.h"
#include "program/configuration_check.h"
#include "program/console_input.h"
#include "program/plugin_configuration.h"
#include "program/run_picture.h"
#include "simulator.h"

namespace
{
const char *const kUsage = "usage: quorvel-sim [-game DIR] [+map NAME] [+maxplayers N] [--plugin FILE] [--no-auto-round]\n"
                           "                   [--picture FILE.svg] [SCRIPT | -]\n"
                           "       quorvel-sim [-game DIR] --check-config FILE";

const char *const kHelp =
    "Runs a simulated dedicated server with the plug-in loaded and reads console lines from SCRIPT,\n"
    "from standard input (-), or, without either, from an interactive console (type help there).\n"
    "\n"
    "  -game DIR, --game DIR    the game directory (default: the one beside the program)\n"
    "  +map NAME                the first map (default: the built-in dm_quorvel; any other needs\n"
    "                           DIR/maps/NAME.ent)\n"
    "  +maxplayers N            client slots, 1 to 128 (default: 8; the game's own servers go to 64);\n"
    "                           also --maxplayers N\n"
    "  --plugin FILE            load this plug-in binary (a file path with its suffix) instead of the\n"
    "                           plug-ins the game directory's addons/metamod/*.vdf files list\n"
    "  --no-auto-round          no round_start at a map's first frame (send one with: event round_start)\n"
    "  --picture FILE.svg       at the end, draw the run from above: walls, players, the paths of held\n"
    "                           and thrown entities with their grab, release and throw marks, the hints\n"
    "  --check-config FILE      read a configuration file as the plug-in would and report, each with\n"
    "                           its line, what it will make of it; exit status 1 when the file has\n"
    "                           faults\n"
    "  --help                   this text\n";

struct Arguments
{
    sim::Options options;
    std::string script; // empty: interactive; "-": standard input
    std::string picture;
    std::string checkedConfig;
    bool help = false;
};

// False on anything it does not understand.
bool ParseArguments(int argc, char **argv, Arguments &parsed)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((arg == "--game" || arg == "-game") && hasValue)
            parsed.options.gameDir = argv[++i];
        else if (arg == "+map" && hasValue)
            parsed.options.startMap = argv[++i];
        else if (arg == "--plugin" && hasValue)
            parsed.options.pluginPath = argv[++i];
        else if ((arg == "--maxplayers" || arg == "+maxplayers") && hasValue)
        {
            if (!sim::ParseInt(argv[++i], parsed.options.maxPlayers) || parsed.options.maxPlayers < 1 ||
                parsed.options.maxPlayers > sim::Engine::kMaxPlayers)
                return false;
        }
        else if (arg == "--no-auto-round")
            parsed.options.autoRound = false;
        else if (arg == "--picture" && hasValue)
            parsed.picture = argv[++i];
        else if (arg == "--check-config" && hasValue)
            parsed.checkedConfig = argv[++i];
        else if (arg == "--help" || arg == "-h")
            parsed.help = true;
        else if ((arg == "-" || (arg[0] != '-' && arg[0] != '+')) && parsed.script.empty())
            parsed.script = arg;
        else
            return false;
    }
    return !parsed.options.startMap.empty();
}

// Runs lines until the input ends or the server quits.
void RunLines(sim::Server &server, std::istream &input)
{
    std::string line;
    while (server.Running() && std::getline(input, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        server.Execute(line);
    }
}

void RunConsole(sim::Server &server)
{
    sim::ConsoleInput console(std::cin);
    std::string line;
    while (server.Running() && console.ReadLine(line))
        server.Execute(line);
}

// The game's description names the model list's block: the simulated game is asked for it.
int CheckConfig(Arguments &arguments)
{
    arguments.options.loadPlugins = false;
    arguments.options.startMap.clear();
    sim::Server server(arguments.options);
    if (!server.Start())
    {
        fprintf(stderr, "quorvel-sim: the game could not start\n");
        return 1;
    }
    std::ostringstream report;
    const int status =
        sim::CheckConfiguration(arguments.checkedConfig, server.engine().GameDll()->GetGameDescription(), report);
    fputs(report.str().c_str(), stdout);
    return status;
}

bool WritePicture(const sim::RunPicture &picture, const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    picture.WriteSvg(out);
    out.close();
    if (out)
        return true;
    fprintf(stderr, "quorvel-sim: cannot write the picture to %s\n", path.c_str());
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments))
    {
        fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    if (arguments.help)
    {
        printf("%s\n\n%s", kUsage, kHelp);
        return 0;
    }
    if (!arguments.checkedConfig.empty())
        return CheckConfig(arguments);
    std::ifstream file;
    if (!arguments.script.empty() && arguments.script != "-")
    {
        file.open(arguments.script);
        if (!file)
        {
            fprintf(stderr, "quorvel-sim: cannot read %s\n%s\n", arguments.script.c_str(), kUsage);
            return 2;
        }
    }

    // A session may run for days: print the output as it comes and keep no records.
    arguments.options.keepRecords = false;
    sim::Server server(arguments.options);
    server.SetOutputListener([](const std::string &line) {
        fputs(line.c_str(), stdout);
        fputc('\n', stdout);
        fflush(stdout);
    });
    if (!server.Start())
    {
        fprintf(stderr, "quorvel-sim: the server could not start\n");
        return 1;
    }
    // The game's description names the model list's block, which a read needs.
    const std::string description = server.engine().GameDll()->GetGameDescription();
    server.SetLettersOf([&server, description](const char *networkId) {
        return sim::ConfiguredLetters(server.engine().GameDir(), description.c_str(), networkId);
    });
    sim::RunPicture picture(server);
    if (!arguments.picture.empty())
        server.SetRunObserver(&picture);
    if (arguments.script.empty())
        RunConsole(server);
    else
        RunLines(server, arguments.script == "-" ? std::cin : file);
    if (server.Running())
        server.Execute("quit");
    if (!arguments.picture.empty() && !WritePicture(picture, arguments.picture))
        return 1;
    return 0;
}
