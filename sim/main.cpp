// quorvel-sim: a dedicated server with the plug-in loaded, driven by console lines from a
// script, standard input or an interactive console. Output lines go to standard output as
// they happen.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/command_args.h"
#include "common/line_reader.h"
#include "common/paths.h"
#include "common/text.h"
#include "program/configuration_check.h"
#include "program/console_input.h"
#include "program/plugin_configuration.h"
#include "program/run_picture.h"
#include "program/terminal.h"
#include "simulator.h"

namespace
{
const char *const kUsage = "usage: quorvel-sim [-game DIR] [+map NAME] [+maxplayers N] [--plugin FILE] [--no-auto-round]\n"
                           "                   [+mm_pluginsfile LIST] [--picture FILE.svg] [--strict] [SCRIPT | -]\n"
                           "       quorvel-sim [-game DIR] --check-config FILE";

// Exit statuses.
const int kExitFine = 0;
const int kExitNotStarted = 1; // the server could not start, a plug-in it was to load failed, the picture was lost
const int kExitUsage = 2;      // bad arguments, a script that cannot be read, a picture that cannot be written
const int kExitStrict = 3;     // --strict: a line failed

const char *const kHelp =
    "Runs a simulated dedicated server with the plug-in loaded and reads console lines from SCRIPT,\n"
    "from standard input (-), or, without either, from an interactive console (type help there).\n"
    "\n"
    "  -game DIR, --game DIR    the game folder, below the server root, which becomes the working\n"
    "                           directory (default: the one beside the program's bin/); its\n"
    "                           gameinfo.txt says where the game library (or the host) is\n"
    "  +map NAME                the first map (default: the built-in dm_quorvel; any other needs\n"
    "                           DIR/maps/NAME.ent)\n"
    "  +maxplayers N            client slots, 1 to 128 (default: 8; the game's own servers go to 64);\n"
    "                           also --maxplayers N\n"
    "  --plugin FILE            load this plug-in binary (a file path with its suffix) instead of the\n"
    "                           plug-ins the host's list names: a list of this one, for the run,\n"
    "                           named through +mm_pluginsfile\n"
    "  +mm_pluginsfile LIST     the host's list of plug-ins, relative to the game folder (default:\n"
    "                           addons/metamod/metaplugins.ini)\n"
    "  --no-auto-round          no round_start at a map's first frame (send one with: event round_start)\n"
    "  --picture FILE.svg       at the end, draw the run from above: walls, players, the paths of held\n"
    "                           and thrown entities with their grab, release and throw marks, the hints\n"
    "  --check-config FILE      read a configuration file as the plug-in would and report, each with\n"
    "                           its line, what it will make of it; exit status 1 when the file has\n"
    "                           faults\n"
    "  --strict                 stop at the first line that fails, with exit status 3 (for scripts\n"
    "                           used as tests)\n"
    "  --help                   this text\n"
    "\n"
    "Exit status: 0 all went well; 1 the server could not start, or a plug-in it was to load failed\n"
    "(the script still runs), or the picture could not be written at the end; 2 bad arguments, a script\n"
    "that cannot be read or a picture path that cannot be written, found before the run; 3 --strict\n"
    "stopped.\n";

struct Arguments
{
    sim::Options options;
    std::string script; // empty: interactive; "-": standard input
    std::string picture;
    std::string checkedConfig;
    bool help = false;
    bool strict = false;
};

// Empty when the arguments read, else why not.
std::string ParseArguments(int argc, char **argv, Arguments &parsed)
{
    bool haveScript = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--game" || arg == "-game" || arg == "+map" || arg == "--plugin" ||
                                arg == "--maxplayers" || arg == "+maxplayers" || arg == "--picture" ||
                                arg == "--check-config" || arg == "+mm_pluginsfile";
        if (takesValue && (i + 1 >= argc || !*argv[i + 1]))
            return arg + " needs a value";
        if (arg == "--game" || arg == "-game")
            parsed.options.gameDir = argv[++i];
        else if (arg == "+map")
            parsed.options.startMap = argv[++i];
        else if (arg == "--plugin")
            parsed.options.pluginPath = argv[++i];
        else if (arg == "+mm_pluginsfile")
        {
            parsed.options.commandLine.push_back(arg);
            parsed.options.commandLine.push_back(argv[++i]);
        }
        else if (arg == "--maxplayers" || arg == "+maxplayers")
        {
            // Out of range is as bad as no number: either is a fault of the command line, not
            // of the server.
            int &slots = parsed.options.maxPlayers;
            if (!sim::ParseInt(argv[++i], slots) || slots < 1 || slots > sim::Engine::kMaxPlayers)
                return arg + " takes a whole number from 1 to " + std::to_string(sim::Engine::kMaxPlayers) + ", not \"" +
                       argv[i] + "\"";
        }
        else if (arg == "--no-auto-round")
            parsed.options.autoRound = false;
        else if (arg == "--picture")
            parsed.picture = argv[++i];
        else if (arg == "--check-config")
            parsed.checkedConfig = argv[++i];
        else if (arg == "--help" || arg == "-h")
            parsed.help = true;
        else if (arg == "--strict")
            parsed.strict = true;
        else if (arg.empty())
            return "the script name is empty";
        else if (arg != "-" && (arg[0] == '-' || arg[0] == '+'))
            return "unknown option " + arg;
        else if (haveScript)
            return "one script only (\"" + parsed.script + "\" and \"" + arg + "\")";
        else
        {
            parsed.script = arg;
            haveScript = true;
        }
    }
    return std::string();
}

// Empty when `path` can be read as a script, else why not.
std::string ScriptFault(const std::string &path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return strerror(errno);
    if (S_ISDIR(info.st_mode))
        return "it is a directory";
    return std::string();
}

// A line that failed stops a strict run: true when it does.
bool StopsStrictRun(bool done, bool strict, const std::string &name, unsigned long lineNumber)
{
    if (done || !strict)
        return false;
    printf("quorvel-sim: %s line %lu failed; stopping (--strict)\n", name.c_str(), lineNumber);
    fflush(stdout);
    return true;
}

// Runs lines until the input ends or the server quits; false when --strict stopped it.
bool RunLines(sim::Server &server, FILE *input, const std::string &name, bool strict)
{
    // One character more than the console takes, so that an over-long line shows as one.
    sim::LineReader reader(input, static_cast<size_t>(sim::CommandArgs::kMaxLineLength) + 1);
    std::string line;
    unsigned long long length = 0;
    while (server.Running() && reader.Next(line, length))
    {
        bool done = true;
        if (length > static_cast<unsigned long long>(sim::CommandArgs::kMaxLineLength))
        {
            printf("%s line %lu: Line too long (%s characters, at most %d)\n", name.c_str(), reader.LineNumber(),
                   std::to_string(length).c_str(), sim::CommandArgs::kMaxLineLength);
            done = false;
        }
        else
        {
            done = server.Execute(line);
        }
        if (StopsStrictRun(done, strict, name, reader.LineNumber()))
            return false;
    }
    if (ferror(input))
        printf("quorvel-sim: reading %s failed after line %lu\n", name.c_str(), reader.LineNumber());
    return true;
}

bool RunConsole(sim::Server &server, bool strict)
{
    sim::ConsoleInput console(std::cin);
    std::string line;
    unsigned long lineNumber = 0;
    while (server.Running() && console.ReadLine(line))
        if (StopsStrictRun(server.Execute(line), strict, "the console", ++lineNumber))
            return false;
    return true;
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

// Empty when the picture can be written to `path`, else why not; asked before the run, so that
// no run is made for a picture that cannot be kept. The file is opened as for appending, so an
// existing one keeps its contents until the run's picture replaces them, and one made by the
// test is taken away again.
std::string PictureFault(const std::string &path)
{
    struct stat info;
    const bool existed = stat(path.c_str(), &info) == 0;
    if (existed && S_ISDIR(info.st_mode))
        return "it is a directory";
    FILE *file = fopen(path.c_str(), "ab");
    if (!file)
        return strerror(errno);
    fclose(file);
    if (!existed)
        remove(path.c_str());
    return std::string();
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

// A path as given, made absolute against the directory the program started in: the server
// runs in its server root.
static std::string FromStartDirectory(const std::string &path)
{
    return path.empty() || sim::IsAbsolutePath(path) ? path : sim::JoinPath(sim::WorkingDirectory(), path);
}

int main(int argc, char **argv)
{
    Arguments arguments;
    const std::string fault = ParseArguments(argc, argv, arguments);
    arguments.picture = FromStartDirectory(arguments.picture);
    arguments.checkedConfig = FromStartDirectory(arguments.checkedConfig);
    if (!fault.empty())
    {
        fprintf(stderr, "quorvel-sim: %s\n%s\n", fault.c_str(), kUsage);
        return kExitUsage;
    }
    if (arguments.help)
    {
        printf("%s\n\n%s", kUsage, kHelp);
        return kExitFine;
    }
    if (!arguments.checkedConfig.empty())
        return CheckConfig(arguments);
    if (!arguments.picture.empty())
    {
        const std::string why = PictureFault(arguments.picture);
        if (!why.empty())
        {
            fprintf(stderr, "quorvel-sim: cannot write the picture to %s: %s\n", arguments.picture.c_str(), why.c_str());
            return kExitUsage;
        }
    }
    FILE *file = nullptr;
    if (!arguments.script.empty() && arguments.script != "-")
    {
        std::string why = ScriptFault(arguments.script);
        if (why.empty() && !(file = fopen(arguments.script.c_str(), "rb")))
            why = strerror(errno);
        if (!why.empty())
        {
            fprintf(stderr, "quorvel-sim: cannot read %s: %s\n", arguments.script.c_str(), why.c_str());
            return kExitUsage;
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
        if (file)
            fclose(file);
        return kExitNotStarted;
    }
    // The game's description names the model list's block, which a read needs.
    const std::string description = server.engine().GameDll()->GetGameDescription();
    server.SetLettersOf([&server, description](const char *networkId) {
        return sim::ConfiguredLetters(server.engine().GameDir(), description.c_str(), networkId);
    });
    sim::RunPicture picture(server);
    if (!arguments.picture.empty())
        server.SetRunObserver(&picture);
    const bool pluginsLoaded = server.StartupPluginsLoaded();
    bool finished = true;
    if (!pluginsLoaded && arguments.strict)
        finished = false;
    else if (arguments.script == "-" || (arguments.script.empty() && !sim::InputIsTerminal()))
        finished = RunLines(server, stdin, "standard input", arguments.strict);
    else if (arguments.script.empty())
        finished = RunConsole(server, arguments.strict);
    else
        finished = RunLines(server, file, arguments.script, arguments.strict);
    if (file)
        fclose(file);
    if (server.Running())
        server.Execute("quit");
    if (!arguments.picture.empty() && !WritePicture(picture, arguments.picture))
        return kExitNotStarted;
    if (!pluginsLoaded)
        return kExitNotStarted;
    return finished ? kExitFine : kExitStrict;
}
