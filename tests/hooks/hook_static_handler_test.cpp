// Static handlers whose code starts at an odd address, as any function's may in a build that
// does not align functions. The delegate carries the function in its object word; its code
// word, which every module's hook function takes for a GCC member pointer, must still read as
// a non-virtual member, or the call looks for a table at the function's address.
#include <stdint.h>
#include <string.h>

#include "hook_fixture.h"

#define ODD_STRINGIFY(x) #x
#define ODD_LABEL_PREFIX(prefix) ODD_STRINGIFY(prefix)
#define ODD_SYMBOL(name) ODD_LABEL_PREFIX(__USER_LABEL_PREFIX__) #name

// An entry `past` bytes beyond a 4-byte boundary that jumps to the handler's body. Where the
// compiler puts a function is its own choice; only code placed by hand lands where we say.
#define ODD_ENTRY(name, body, past)                                                                            \
    asm(".text\n"                                                                                              \
        ".p2align 2\n"                                                                                         \
        ".skip " #past ", 0x90\n"                                                                              \
        ".globl " ODD_SYMBOL(name) "\n" ODD_SYMBOL(name) ":\n"                                                 \
        "jmp " ODD_SYMBOL(body) "\n")

extern "C"
{
void OddTick(bool simulating);
int OddAdd(int a, int b);
int OddAddThreePast(int a, int b);
bool OddAccept(const char *name, int level);
const char *OddDescribe(int id);

void OddTickBody(bool)
{
    RETURN_META(MRES_SUPERCEDE);
}
int OddAddBody(int a, int b)
{
    RETURN_META_VALUE(MRES_SUPERCEDE, a * b);
}
int OddAddThreePastBody(int a, int b)
{
    RETURN_META_VALUE(MRES_SUPERCEDE, a - b);
}
bool OddAcceptBody(const char *, int level)
{
    RETURN_META_VALUE(MRES_SUPERCEDE, level < 0);
}
const char *OddDescribeBody(int)
{
    RETURN_META_VALUE(MRES_SUPERCEDE, "odd");
}
}

ODD_ENTRY(OddTick, OddTickBody, 1);
ODD_ENTRY(OddAdd, OddAddBody, 1);
ODD_ENTRY(OddAddThreePast, OddAddThreePastBody, 3);
ODD_ENTRY(OddAccept, OddAcceptBody, 1);
ODD_ENTRY(OddDescribe, OddDescribeBody, 1);

namespace
{
// The delegate's object and code words as another module reads them, after its table.
template <class R, class... A> void ExpectCalledAsAMemberOnTheFunction(R (*handler)(A...), const char *name)
{
    const SourceHook::HookDelegate<R, A...> delegate(SourceHook::MakeDelegate(handler));
    uintptr_t words[2];
    memcpy(words, reinterpret_cast<const char *>(&delegate) + sizeof(void *), sizeof words);
    EXPECT_EQ(words[0], reinterpret_cast<uintptr_t>(handler)) << name;
    EXPECT_EQ(words[1] & 1, 0u) << name << ": the code word reads as a table offset";
}

TEST_F(HookTest, StaticHandlersAtOddAddressesRunWhereTheyArePlaced)
{
    const struct
    {
        const char *name;
        void *entry;
        uintptr_t past;
    } entries[] = {
        {"OddTick", reinterpret_cast<void *>(&OddTick), 1},
        {"OddAdd", reinterpret_cast<void *>(&OddAdd), 1},
        {"OddAddThreePast", reinterpret_cast<void *>(&OddAddThreePast), 3},
        {"OddAccept", reinterpret_cast<void *>(&OddAccept), 1},
        {"OddDescribe", reinterpret_cast<void *>(&OddDescribe), 1},
    };
    for (const auto &entry : entries)
        ASSERT_EQ(reinterpret_cast<uintptr_t>(entry.entry) % 4, entry.past) << entry.name;

    ExpectCalledAsAMemberOnTheFunction(&OddTick, "OddTick");
    ExpectCalledAsAMemberOnTheFunction(&OddAccept, "OddAccept");
    ExpectCalledAsAMemberOnTheFunction(&OddDescribe, "OddDescribe");

    ASSERT_TRUE(SH_ADD_HOOK_STATICFUNC(ISample, Tick, sample.get(), OddTick, false));
    ASSERT_TRUE(SH_ADD_HOOK_STATICFUNC(ISample, Accept, sample.get(), OddAccept, true));
    ASSERT_TRUE(SH_ADD_HOOK_STATICFUNC(ISample, Describe, sample.get(), OddDescribe, false));
    sample->Tick(true);
    EXPECT_TRUE(sample->Accept("player", -1));
    EXPECT_STREQ(sample->Describe(1), "odd");
    EXPECT_EQ(trace, (Trace{"Accept(player,-1)"}));

    const struct
    {
        const char *name;
        int (*handler)(int, int);
        int result;
    } adds[] = {
        {"OddAdd", &OddAdd, 6},
        {"OddAddThreePast", &OddAddThreePast, -1},
    };
    for (const auto &add : adds)
    {
        ExpectCalledAsAMemberOnTheFunction(add.handler, add.name);
        ASSERT_TRUE(SH_ADD_HOOK_STATICFUNC(ISample, Add, sample.get(), add.handler, false)) << add.name;
        EXPECT_EQ(sample->Add(2, 3), add.result) << add.name;
        EXPECT_TRUE(SH_REMOVE_HOOK_STATICFUNC(ISample, Add, sample.get(), add.handler, false)) << add.name;
        EXPECT_EQ(sample->Add(2, 3), 5) << add.name;
    }

    EXPECT_TRUE(SH_REMOVE_HOOK_STATICFUNC(ISample, Tick, sample.get(), OddTick, false));
    EXPECT_TRUE(SH_REMOVE_HOOK_STATICFUNC(ISample, Accept, sample.get(), OddAccept, true));
    EXPECT_TRUE(SH_REMOVE_HOOK_STATICFUNC(ISample, Describe, sample.get(), OddDescribe, false));
    EXPECT_EQ(core.CountHooks(1), 0);
}
} // namespace
