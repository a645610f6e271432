// The SDK's key-value reader over the engine's file system, as the plug-in reads its
// configuration: the game directory's full path, raw bytes (a Windows editor's byte-order mark
// and CRLF line ends, a byte that text mode would take for the end of the file), an include
// found beside the including file.
#include <gtest/gtest.h>

#include <string>

#include "engine/eiface.h"
#include "simulator.h"
#include "test_game_dir.h"
#include "tier1/KeyValues.h"

namespace
{
TEST(EngineKeyValues, ReadsRawBytesFromTheGameDirectory)
{
    TestGameDir game("key-values");
    game.Write("addons/quorvel/main.txt",
               "\xEF\xBB\xBF" "Main\r\n{\r\n \"a\" \"one\x1Atwo\"\r\n}\r\n#include \"more/extra.txt\"\r\n");
    game.Write("addons/quorvel/more/extra.txt", "\xEF\xBB\xBF" "Extra { b 2 }");

    sim::Options options;
    options.gameDir = game.Path();
    options.loadPlugins = false;
    sim::Server server{options};
    ASSERT_TRUE(server.Start());
    char dir[512];
    server.engine().EngineServer()->GetGameDir(dir, sizeof(dir));
    const std::string path = std::string(dir) + "/addons/quorvel/main.txt";

    KeyValues *tree = new KeyValues("main.txt");
    ASSERT_TRUE(tree->LoadFromFile(server.engine().FileSystem(), path.c_str()));
    EXPECT_STREQ("Main", tree->GetName());
    EXPECT_STREQ("one\x1Atwo", tree->GetString("a"));
    KeyValues *extra = tree->GetNextKey();
    ASSERT_NE(nullptr, extra);
    EXPECT_STREQ("Extra", extra->GetName());
    EXPECT_EQ(2, extra->GetInt("b"));
    tree->deleteThis();
}
} // namespace
