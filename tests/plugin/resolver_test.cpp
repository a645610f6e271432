// The resolver at load: what it prints on the server console when it finds the game's two
// functions, and for each way it can fail to. Each case runs a server on a game directory of
// its own, holding this build's game library or a variant that lacks one or both functions,
// where the server keeps it or elsewhere. The plug-in stays loaded in every case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/paths.h"
#include "test_game_dir.h"
#include "simulator.h"

namespace
{
const char kNoCreate[] = "[SIGSYM] Failed to find address for CreateEntityByName\n";
const char kNoRemove[] = "[SIGSYM] Failed to find address for Remove\n";

struct ResolverCase
{
    const char *what;
    const char *library;  // GameLibraryVariant's argument
    std::string placedAt; // relative to the game directory; gameinfo.txt names its folder
    std::vector<std::string> linuxTexts;   // after the game path
    std::vector<std::string> windowsTexts; // after the game path
};

// The resolver's texts in the order printed.
std::vector<std::string> ResolverTexts(sim::Server &server)
{
    std::vector<std::string> texts;
    for (const std::string &text : server.host().ConsoleTexts())
        if (text.compare(0, 9, "[SIGSYM] ") == 0)
            texts.push_back(text);
    return texts;
}

TEST(ResolverTest, ReportsWhatItCouldNotFind)
{
    const std::string standard = GameLibraryInGameDir();
#if defined(_WIN32)
    const std::string elsewhere = "bin\\elsewhere\\server.dll";
    const std::string otherCase = "BIN\\Server.DLL";
#else
    const std::string elsewhere = "bin/elsewhere/server_i486.so";
    // The engine finds only the file gameinfo.txt names; the plug-in looks in bin/.
    const std::string otherCase = "BIN/server_i486.so";
#endif
    const ResolverCase cases[] = {
        {"both functions there", "", standard, {}, {}},
        {"no CreateEntityByName", "without_create", standard, {kNoCreate}, {kNoCreate}},
        {"no UTIL_Remove", "without_remove", standard, {kNoRemove}, {kNoRemove}},
        {"neither, reported in table order", "without_both", standard, {kNoCreate, kNoRemove}, {kNoCreate, kNoRemove}},
        // Nothing where the plug-in looks, so no function is looked for.
        {"library loaded from elsewhere", "", elsewhere, {"[SIGSYM] dlopen() failed"},
         {"[SIGSYM] Failed to find server module\n"}},
        // Windows paths match whatever their letters' case; Linux has no such file.
        {"library path in other letter case", "", otherCase, {"[SIGSYM] dlopen() failed"}, {}},
    };
    int n = 0;
    for (const ResolverCase &c : cases)
    {
        TestGameDir dir("resolver_" + std::to_string(n++), false);
        dir.Copy(GameLibraryVariant(c.library), c.placedAt);
        dir.Copy(sim::JoinPath(sim::DefaultGameDir(), HostLibraryInGameDir()), HostLibraryInGameDir());
        dir.WriteGameInfo("GameBin |gameinfo_path|addons/metamod/bin\n\t\t\tGameBin |gameinfo_path|" +
                          c.placedAt.substr(0, c.placedAt.find_last_of("/\\")));
        sim::Options options;
        options.gameDir = dir.Path();
        options.pluginPath = sim::DefaultPluginPath();
        sim::Server server(options);
        ASSERT_TRUE(server.Start()) << c.what << ": " << ::testing::PrintToString(server.TakeOutput());

        std::vector<std::string> expected = {"[SIGSYM] Game Path: " + server.engine().GameDir() + "\n"};
#if defined(_WIN32)
        expected.insert(expected.end(), c.windowsTexts.begin(), c.windowsTexts.end());
#else
        expected.insert(expected.end(), c.linuxTexts.begin(), c.linuxTexts.end());
#endif
        EXPECT_EQ(expected, ResolverTexts(server)) << c.what;

        // Loaded and answering whatever the resolver found, also across a map change.
        server.TakeOutput();
        server.Exec("connect alice STEAM_0:1:1111");
        server.Exec("map dm_quorvel");
        server.Exec("run 0.015"); // alice is back in
        server.TakeOutput();
        server.Exec("as alice grab_help");
        EXPECT_EQ(std::vector<std::string>{"[console -> alice] You do not have access to that command."},
                  server.TakeOutput())
            << c.what;
    }
}
} // namespace
