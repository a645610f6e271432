// Handlers that carry the call on with new arguments (RETURN_META_VALUE_NEWPARAMS).
#include "hook_fixture.h"

namespace
{
class HookRecallTest : public HookTest
{
protected:
    Spy &Recaller(const std::string &name, int a, int b, META_RES result = MRES_SUPERCEDE)
    {
        Spy &spy = MakeSpy(name);
        spy.act = Spy::Act::Recall;
        spy.result = result;
        spy.newA = a;
        spy.newB = b;
        return spy;
    }
    void Place(Spy &spy, bool post) { ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, post)); }
};

TEST_F(HookRecallTest, FromPostRunsTheMethodAgainThenTheRestWithNewArguments)
{
    Place(MakeSpy("pre"), false);
    Place(Recaller("post0", 10, 20), true);
    Place(MakeSpy("post1"), true);
    for (int call = 0; call < 2; ++call)
    {
        trace.clear();
        // post0 gets the second run's value and returns it with MRES_SUPERCEDE.
        EXPECT_EQ(sample->Add(1, 2), 30);
        EXPECT_EQ(trace, (Trace{"pre(1,2)", "Add(1,2)", "post0(1,2)", "Add(10,20)", "post1(10,20)"}));
    }
}

TEST_F(HookRecallTest, FromPreRunsTheRestAndTheMethodOnceWithNewArguments)
{
    // Whatever the issuing handler reports afterwards, the method has run, with the new arguments.
    for (META_RES afterwards : {MRES_SUPERCEDE, MRES_IGNORED})
    {
        trace.clear();
        Place(Recaller("pre0", 10, 20, afterwards), false);
        Place(MakeSpy("pre1"), false);
        Place(MakeSpy("post"), true);
        EXPECT_EQ(sample->Add(1, 2), 30) << afterwards;
        EXPECT_EQ(trace, (Trace{"pre0(1,2)", "pre1(10,20)", "Add(10,20)", "post(10,20)"})) << afterwards;
        EXPECT_TRUE(core.RemoveAllHooks(1));
    }
}

TEST_F(HookRecallTest, FromPostTheIssuingHandlerGetsTheSecondRunsOwnValue)
{
    Place(Recaller("post0", 10, 20), true);
    Spy &post1 = MakeSpy("post1");
    post1.result = MRES_OVERRIDE;
    post1.addValue = 77;
    Place(post1, true);
    // post0 supercedes with what it got: 30 from Add(10,20), not post1's 77.
    EXPECT_EQ(sample->Add(1, 2), 30);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "post0(1,2)", "Add(10,20)", "post1(10,20)"}));
}

TEST_F(HookRecallTest, FromPostReportingIgnoredAfterwardsLeavesTheValueToTheOthers)
{
    const struct
    {
        bool preSupercedes;
        int expected;
        Trace trace;
    } cases[] = {
        // The pre handler's value stands; the method still runs for the recall.
        {true, 9, {"pre(1,2)", "post(1,2)", "Add(10,20)"}},
        // Nobody replaced the value: the caller gets the method's last one.
        {false, 30, {"pre(1,2)", "Add(1,2)", "post(1,2)", "Add(10,20)"}},
    };
    for (const auto &c : cases)
    {
        trace.clear();
        Spy &pre = MakeSpy("pre");
        pre.result = c.preSupercedes ? MRES_SUPERCEDE : MRES_IGNORED;
        pre.addValue = 9;
        Place(pre, false);
        Place(Recaller("post", 10, 20, MRES_IGNORED), true);
        EXPECT_EQ(sample->Add(1, 2), c.expected) << c.preSupercedes;
        EXPECT_EQ(trace, c.trace) << c.preSupercedes;
        EXPECT_TRUE(core.RemoveAllHooks(1));
    }
}

TEST_F(HookRecallTest, ChainedRecallsRunEveryHandlerOnce)
{
    Place(Recaller("post0", 10, 20), true);
    Place(Recaller("post1", 100, 200), true);
    Place(MakeSpy("post2"), true);
    // post1 gets 300 from the third run, post0 still 30 from the second.
    EXPECT_EQ(sample->Add(1, 2), 30);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "post0(1,2)", "Add(10,20)", "post1(10,20)", "Add(100,200)",
                            "post2(100,200)"}));
}

// The plug-in's level start: the last post handler re-issues the call with its own copy of a
// string and supercedes with the game's answer.
TEST_F(HookRecallTest, LastPostHandlerReissuingAStringGetsTheMethodsAnswer)
{
    Spy &spy = MakeSpy("post");
    spy.act = Spy::Act::Recall;
    spy.result = MRES_SUPERCEDE;
    spy.newName = "copy";
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Accept, sample.get(), &spy, &Spy::Accept, true));
    EXPECT_TRUE(sample->Accept("map", 1));
    EXPECT_FALSE(sample->Accept("map", 0));
    EXPECT_EQ(trace, (Trace{"Accept(map,1)", "post(map,1)", "Accept(copy,1)", "Accept(map,0)", "post(map,0)",
                            "Accept(copy,0)"}));
}

TEST_F(HookRecallTest, AHookedCallInsideAHandlerIsItsOwnCall)
{
    std::unique_ptr<ISample> other(NewSample(&trace));
    Place(Recaller("post", 10, 20), true);
    Spy &inner = MakeSpy("inner");
    inner.result = MRES_SUPERCEDE;
    inner.addValue = 50;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, other.get(), &inner, &Spy::Add, true));
    Spy &outerPre = MakeSpy("outerPre");
    int seen = 0;
    outerPre.during = [&] { seen = other->Add(5, 5); };
    Place(outerPre, false);
    EXPECT_EQ(sample->Add(1, 2), 30);
    EXPECT_EQ(seen, 50);
    EXPECT_EQ(trace, (Trace{"outerPre(1,2)", "Add(5,5)", "inner(5,5)", "Add(1,2)", "post(1,2)", "Add(10,20)"}));
}
} // namespace
