// The game's entity factory and removal as plug-ins reach them: by their exported C++ names
// on Linux, by the bytes their entry code begins with on Windows, each found at exactly one
// place. Then what calling them does, and the call record the game keeps per entity.
#include "entity_slots.h"
#include "game_server_fixture.h"
#include "mathlib/vector.h"
#include "member_call.h"
#include "common/paths.h"
#include "test_game_dir.h"

#include <string.h>

#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using member_call::CallSlot;

namespace
{
// Both signatures must agree with the game's functions, since nothing checks them once an address
// has been cast. An index of -1 asks for any free edict. Entities stay void pointers here and are
// only compared or handed back.
typedef void *(*CreateFn)(const char *className, int forceEdictIndex);
typedef void (*RemoveFn)(void *entity);

#if defined(_WIN32)
// All sixteen bytes are compared, with no wildcards, so a build whose function begins differently
// by a single byte is not found.
const unsigned char kCreateEntry[16] = {0x56, 0x8B, 0x74, 0x24, 0x0C, 0x83, 0xFE, 0xFF,
                                        0x57, 0x8B, 0x7C, 0x24, 0x0C, 0x74, 0x25, 0x8B};
const unsigned char kRemoveEntry[16] = {0x8B, 0x44, 0x24, 0x04, 0x85, 0xC0, 0x74, 0x0E,
                                        0x05, 0x48, 0x01, 0x00, 0x00, 0x89, 0x44, 0x24};

// Every place in the loaded image, headers included, where the bytes occur.
std::vector<const unsigned char *> Occurrences(const std::string &libraryPath, const unsigned char (&bytes)[16])
{
    std::vector<const unsigned char *> found;
    // Finds the module only if it is already loaded and takes no reference, so there is nothing to
    // release. Without it the result is empty, which Find reports as zero places.
    const auto *image = reinterpret_cast<const unsigned char *>(GetModuleHandleA(libraryPath.c_str()));
    if (!image)
        return found;
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(image);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(image + dos->e_lfanew);
    // The size of the image as mapped in memory, not of the file on disk, since it is the mapped
    // copy that is searched.
    const size_t size = nt->OptionalHeader.SizeOfImage;
    // Moves one byte at a time, so a match at any alignment counts, and the bound keeps the last
    // comparison inside the image.
    for (size_t at = 0; at + sizeof(bytes) <= size; ++at)
        if (memcmp(image + at, bytes, sizeof(bytes)) == 0)
            found.push_back(image + at);
    return found;
}

template <typename Fn> Fn Find(const std::string &libraryPath, const unsigned char (&bytes)[16])
{
    const std::vector<const unsigned char *> found = Occurrences(libraryPath, bytes);
    // Two matches fail just as none does, because a caller that took the first could be calling
    // another function. This is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value; the null returned below makes SetUp stop.
    EXPECT_EQ(1u, found.size()) << "places in the image that begin the function";
    return found.size() == 1 ? reinterpret_cast<Fn>(const_cast<unsigned char *>(found[0])) : nullptr;
}
#else
template <typename Fn> Fn Find(const std::string &libraryPath, const char *symbol)
{
    // RTLD_NOLOAD gives a handle only to a library already in the process. Without it a wrong path
    // could bring in a second copy, whose functions would work on state the running game never
    // sees.
    void *library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(nullptr, library) << "the engine has it loaded";
    if (!library)
        return nullptr;
    void *address = dlsym(library, symbol);
    // Gives back only the reference taken above. The engine's own keeps the library loaded, so the
    // address stays good.
    dlclose(library);
    return reinterpret_cast<Fn>(address);
}
#endif

// Looks up the game's create and remove functions before each test, so that the tests call them
// directly, as a plug-in would, and watch the effect through the engine's edicts and Describe.
class ServerFunctionsTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        // The game's own library, behind the host.
        const std::string library = sim::JoinPath(engine().GameDir(), GameLibraryInGameDir());
#if defined(_WIN32)
        create = Find<CreateFn>(library, kCreateEntry);
        remove = Find<RemoveFn>(library, kRemoveEntry);
#else
        // The names encode the parameter types: PKci is a const char pointer and an int,
        // P11CBaseEntity a pointer to CBaseEntity. Changing a parameter changes the name, and the
        // lookup then gives null.
        create = Find<CreateFn>(library, "_Z18CreateEntityByNamePKci");
        remove = Find<RemoveFn>(library, "_Z11UTIL_RemoveP11CBaseEntity");
#endif
        // A fatal failure in SetUp keeps the test body from running, so the tests call both
        // pointers without checking them.
        ASSERT_NE(nullptr, create);
        ASSERT_NE(nullptr, remove);
    }

    // The edict index of an entity the game created.
    int IndexOf(void *entity)
    {
        // Compares addresses, so the entity must not be null: an edict that carries nothing also
        // gives null and would match.
        for (int index = 0; index < MAX_EDICTS; ++index)
            if (Entity(index) == entity)
                return index;
        return -1;
    }

    CreateFn create = nullptr;
    RemoveFn remove = nullptr;
};

TEST_F(ServerFunctionsTest, CreatesKnownClassesOnAFreeOrAGivenEdict)
{
    void *prop = create("prop_physics", -1);
    ASSERT_NE(nullptr, prop);
    const int index = IndexOf(prop);
    // The edicts from 1 up to maxClients are kept for players, so a free edict for anything else
    // is looked for above them.
    EXPECT_GT(index, engine().Globals().maxClients);
    EXPECT_STREQ("prop_physics", Describe(index).className);
    EXPECT_EQ(0, Describe(index).callCount) << "created, not spawned";

    EXPECT_STREQ("PROP_Vehicle_Driveable", Describe(IndexOf(create("PROP_Vehicle_Driveable", -1))).className)
        << "the class matched without regard to case, kept as given";

    void *forced = create("info_target", 1500);
    EXPECT_EQ(1500, IndexOf(forced));
    EXPECT_EQ(nullptr, create("info_target", 1500)) << "that edict carries an entity already";
    EXPECT_EQ(nullptr, create("no_such_class", -1));
    // Asks for an edict by number so that the next check knows where to look for traces of the
    // failed call.
    EXPECT_EQ(nullptr, create("no_such_class", 1600));
    EXPECT_TRUE(engine().Edict(1600)->IsFree()) << "an unknown class takes no edict";
}

TEST_F(ServerFunctionsTest, RemovesAtTheEndOfTheFrameAndTheEdictRests)
{
    void *first = create("prop_physics", -1);
    const int index = IndexOf(first);
    remove(first);
    remove(first); // already being removed
    remove(nullptr);
    ASSERT_EQ(first, Entity(index)) << "still in the game until the frame ends";
    EXPECT_TRUE(Describe(index).removalPending);
    // The entity is told during the call to remove, not when the frame ends, which is why the
    // record shows it before any frame has run.
    EXPECT_STREQ("UpdateOnRemove", Describe(index).calls[0]);
    EXPECT_EQ(1, Describe(index).callCount) << "told once";

    // One short run is enough to end the frame and free the edict, but too short for the edict to
    // have rested. The next create therefore gets another.
    Exec("run 0.015");
    EXPECT_TRUE(engine().Edict(index)->IsFree());
    EXPECT_EQ(nullptr, Entity(index));
    EXPECT_NE(index, IndexOf(create("prop_physics", -1))) << "a just-freed edict is not handed out again";
    Exec("run 1");
    EXPECT_EQ(index, IndexOf(create("prop_physics", -1))) << "once it has rested it is";
}

TEST_F(ServerFunctionsTest, TheCallRecordKeepsTheLatestCallsInOrderWithTheirArguments)
{
    void *prop = create("prop_physics", -1);
    const int index = IndexOf(prop);
    const Vector origin(1, 2.5f, -3);
    CallSlot<void>(prop, kSlots.setModel, "models/props_c17/oildrum001.mdl");
    CallSlot<bool>(prop, kSlots.keyValue, "rendermode", "0");
    // The casts give the null arguments their pointer types; a bare nullptr would be passed on
    // with a type of its own. The record shows each null as a dash.
    CallSlot<void>(prop, kSlots.teleport, &origin, static_cast<const QAngle *>(nullptr),
                   static_cast<const Vector *>(nullptr));
    CallSlot<void>(prop, kSlots.spawn);
    const std::vector<std::string> expected = {
        "SetModel models/props_c17/oildrum001.mdl",
        "KeyValue rendermode=0",
        "Teleport origin=(1 2.5 -3) angles=- velocity=-",
        "Spawn",
    };
    SimEntityInfo info = Describe(index);
    EXPECT_EQ(expected, std::vector<std::string>(info.calls, info.calls + info.callCount));

    // Adds as many calls as the record holds on top of the four above, so those four must all have
    // dropped out and the oldest entry left is an Activate.
    for (int i = 0; i < kSimRecordedCalls; ++i)
        CallSlot<void>(prop, kSlots.activate);
    // The info is a copy from the moment of asking, so it has to be fetched again to show the new
    // calls.
    info = Describe(index);
    ASSERT_EQ(kSimRecordedCalls, info.callCount) << "the latest calls only";
    EXPECT_STREQ("Activate", info.calls[0]);
}
} // namespace
