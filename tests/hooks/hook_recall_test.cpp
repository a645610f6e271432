// Handlers that carry the call on with new arguments (RETURN_META_VALUE_NEWPARAMS), as the
// host's own hook library runs them: from a pre handler the rest of the call runs once with
// the new arguments; from a post handler the method does not run again, only the later post
// handlers see the new arguments, and the caller keeps the first call's value unless a
// handler overrides it.
#include "hook_fixture.h"

namespace
{
struct Placed
{
    bool post;
    META_RES result;
    int value;
    bool recall = false; // with the arguments (10, 20)
};

struct RecallCase
{
    const char *name;
    std::vector<Placed> handlers; // on Add, in this order
    int returned;                 // by Add(1, 2)
    Trace trace;
};

const bool PRE = false;
const bool POST = true;

const RecallCase kRecallCases[] = {
    {"from pre the rest runs once with the new arguments",
     {{PRE, MRES_IGNORED, 0, true}, {PRE, MRES_IGNORED, 0}, {POST, MRES_IGNORED, 0}},
     30,
     {"h0(1,2)", "h1(10,20)", "Add(10,20)", "h2(10,20)"}},
    {"two pre recalls in a row run the rest once",
     {{PRE, MRES_IGNORED, 0, true}, {PRE, MRES_IGNORED, 0, true}, {PRE, MRES_IGNORED, 0}, {POST, MRES_IGNORED, 0}},
     30,
     {"h0(1,2)", "h1(10,20)", "h2(10,20)", "Add(10,20)", "h3(10,20)"}},
    {"from pre with an override the caller gets it",
     {{PRE, MRES_OVERRIDE, 500, true}, {POST, MRES_IGNORED, 0}},
     500,
     {"h0(1,2)", "Add(10,20)", "h1(10,20)"}},
    {"from post the method does not run again",
     {{PRE, MRES_IGNORED, 0}, {POST, MRES_IGNORED, 0, true}, {POST, MRES_IGNORED, 0}},
     3,
     {"h0(1,2)", "Add(1,2)", "h1(1,2)", "h2(10,20)"}},
    {"from post with an override the caller gets it",
     {{POST, MRES_OVERRIDE, 77, true}, {POST, MRES_IGNORED, 0}},
     77,
     {"Add(1,2)", "h0(1,2)", "h1(10,20)"}},
    {"from post a later override reaches the caller",
     {{POST, MRES_IGNORED, 0, true}, {POST, MRES_OVERRIDE, 55}},
     55,
     {"Add(1,2)", "h0(1,2)", "h1(10,20)"}},
    {"from post after a pre supercede the pre value stands",
     {{PRE, MRES_SUPERCEDE, 9}, {POST, MRES_IGNORED, 0, true}},
     9,
     {"h0(1,2)", "h1(1,2)"}},
};

class HookRecallTest : public HookTest, public ::testing::WithParamInterface<RecallCase>
{
};

TEST_P(HookRecallTest, RunsTheRestOnceAndReturns)
{
    const RecallCase &c = GetParam();
    for (size_t i = 0; i < c.handlers.size(); ++i)
    {
        Spy &spy = MakeSpy("h" + std::to_string(i));
        spy.result = c.handlers[i].result;
        spy.addValue = c.handlers[i].value;
        if (c.handlers[i].recall)
        {
            spy.act = Spy::Act::Recall;
            spy.newA = 10;
            spy.newB = 20;
        }
        ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, c.handlers[i].post));
    }
    for (int call = 0; call < 2; ++call)
    {
        trace.clear();
        EXPECT_EQ(sample->Add(1, 2), c.returned) << "call " << call;
        EXPECT_EQ(trace, c.trace) << "call " << call;
    }
}

INSTANTIATE_TEST_SUITE_P(Recalls, HookRecallTest, ::testing::ValuesIn(kRecallCases),
                         [](const ::testing::TestParamInfo<RecallCase> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The plug-in's level start: a pre handler carries the call on with its own copy of a string,
// and the method runs once, on the copy, its answer reaching the caller.
TEST_F(HookTest, APreRecallWithACopiedStringRunsTheMethodOnceOnTheCopy)
{
    Spy &spy = MakeSpy("pre");
    spy.act = Spy::Act::Recall;
    spy.result = MRES_IGNORED;
    spy.newName = "copy";
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Accept, sample.get(), &spy, &Spy::Accept, false));
    EXPECT_TRUE(sample->Accept("map", 1));
    EXPECT_FALSE(sample->Accept("map", 0));
    EXPECT_EQ(trace, (Trace{"pre(map,1)", "Accept(copy,1)", "pre(map,0)", "Accept(copy,0)"}));
}

TEST_F(HookTest, AVoidMethodRecalledFromPreRunsOnceWithTheNewArguments)
{
    Spy &pre = MakeSpy("pre");
    pre.act = Spy::Act::Recall;
    pre.newA = 0;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &pre, &Spy::Tick, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &MakeSpy("post"), &Spy::Tick, true));
    sample->Tick(true);
    EXPECT_EQ(trace, (Trace{"pre(1)", "Tick(0)", "post(0)"}));
}

TEST_F(HookTest, AHookedCallInsideAHandlerIsItsOwnCall)
{
    std::unique_ptr<ISample> other(NewSample(&trace));
    Spy &post = MakeSpy("post");
    post.act = Spy::Act::Recall;
    post.newA = 10;
    post.newB = 20;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
    Spy &inner = MakeSpy("inner");
    inner.result = MRES_SUPERCEDE;
    inner.addValue = 50;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, other.get(), &inner, &Spy::Add, true));
    Spy &outerPre = MakeSpy("outerPre");
    int seen = 0;
    outerPre.during = [&] { seen = other->Add(5, 5); };
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &outerPre, &Spy::Add, false));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(seen, 50);
    EXPECT_EQ(trace, (Trace{"outerPre(1,2)", "Add(5,5)", "inner(5,5)", "Add(1,2)", "post(1,2)"}));
}
} // namespace
