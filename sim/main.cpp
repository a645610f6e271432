// quorvel-sim: a dedicated server with the plug-in loaded, driven by console lines from a
// script, standard input or an interactive prompt. Output lines go to standard output as
// they happen.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iostream>
#include <string>

#include "common/text.h"
#include "simulator.h"

namespace
{
const char *const kUsage = "usage: quorvel-sim [--game DIR] [--plugin FILE] [--maxplayers N] [--no-auto-round] [SCRIPT]";

struct Arguments
{
    sim::Options options;
    std::string script; // empty: interactive; "-": standard input
};

// False on anything it does not understand.
bool ParseArguments(int argc, char **argv, Arguments &parsed)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--game" && hasValue)
            parsed.options.gameDir = argv[++i];
        else if (arg == "--plugin" && hasValue)
            parsed.options.pluginPath = argv[++i];
        else if (arg == "--maxplayers" && hasValue)
        {
            if (!sim::ParseInt(argv[++i], parsed.options.maxPlayers) || parsed.options.maxPlayers < 1 ||
                parsed.options.maxPlayers > sim::Engine::kMaxPlayers)
                return false;
        }
        else if (arg == "--no-auto-round")
            parsed.options.autoRound = false;
        else if ((arg == "-" || arg.compare(0, 1, "-") != 0) && parsed.script.empty())
            parsed.script = arg;
        else
            return false;
    }
    return true;
}

// Runs lines until the input ends or the server quits.
void RunLines(sim::Server &server, std::istream &input, bool prompt)
{
    std::string line;
    while (server.Running())
    {
        if (prompt)
        {
            fputs("] ", stdout);
            fflush(stdout);
        }
        if (!std::getline(input, line))
        {
            if (prompt)
                fputc('\n', stdout);
            break;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        server.Execute(line);
    }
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
    if (arguments.script.empty())
        RunLines(server, std::cin, true);
    else if (arguments.script == "-")
        RunLines(server, std::cin, false);
    else
        RunLines(server, file, false);
    if (server.Running())
        server.Execute("quit");
    return 0;
}
