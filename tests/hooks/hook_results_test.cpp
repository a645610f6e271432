// What the caller of a hooked method gets, and what runs, for each result handlers report.
#include "hook_fixture.h"

namespace
{
// One spy to place on Add. The spy returns `value` whatever its result is, so the 99 in an ignored
// row would show up in `returned` if it leaked to the caller.
struct Handler
{
    bool post;
    META_RES result;
    int value;
    Spy::Act act = Spy::Act::Report;
};

struct ResultCase
{
    const char *name;
    std::vector<Handler> handlers; // placed in this order on Add
    int returned;                  // by Add(2, 3), whose own value is 5
    Trace trace;
};

// Add(2, 3) itself gives 5, so 99, 7 or 8 can only come from a handler. In "the last replacing
// value wins", h0 supercedes with 7, which drops Add from the trace, and then h1 overrides with 8.
// The caller gets 8 although an override ranks below a supercede. With MRES_HANDLED in h1 instead,
// the 7 stands.
const ResultCase kResultCases[] = {
    {"pre ignored", {{false, MRES_IGNORED, 99}}, 5, {"h0(2,3)", "Add(2,3)"}},
    {"post ignored", {{true, MRES_IGNORED, 99}}, 5, {"Add(2,3)", "h0(2,3)"}},
    {"pre handled", {{false, MRES_HANDLED, 99}}, 5, {"h0(2,3)", "Add(2,3)"}},
    {"pre override runs the method", {{false, MRES_OVERRIDE, 99}}, 99, {"h0(2,3)", "Add(2,3)"}},
    {"pre supercede skips the method, not the post handlers",
     {{false, MRES_SUPERCEDE, 99}, {true, MRES_IGNORED, 0}},
     99,
     {"h0(2,3)", "h1(2,3)"}},
    {"post supercede", {{true, MRES_SUPERCEDE, 99}}, 99, {"Add(2,3)", "h0(2,3)"}},
    {"reporting nothing is ignored", {{false, MRES_IGNORED, 99, Spy::Act::ReportNothing}}, 5,
     {"h0(2,3)", "Add(2,3)"}},
    {"reporting nothing does not inherit the previous result",
     {{false, MRES_SUPERCEDE, 99}, {false, MRES_IGNORED, 77, Spy::Act::ReportNothing}},
     99,
     {"h0(2,3)", "h1(2,3)"}},
    {"the last replacing value wins", {{false, MRES_SUPERCEDE, 7}, {true, MRES_OVERRIDE, 8}}, 8,
     {"h0(2,3)", "h1(2,3)"}},
    {"a lower result does not undo a replacement", {{false, MRES_SUPERCEDE, 7}, {true, MRES_HANDLED, 8}}, 7,
     {"h0(2,3)", "h1(2,3)"}},
};

class HookResultTest : public HookTest, public ::testing::WithParamInterface<ResultCase>
{
};

// The value shows whose answer won and the trace shows whether the method's body ran. Both are
// needed: a superceded call that still reached Add could return the right number.
TEST_P(HookResultTest, DecidesTheCallAndTheValue)
{
    const ResultCase &c = GetParam();
    for (size_t i = 0; i < c.handlers.size(); ++i)
    {
        // The index becomes the name, so "h1(2,3)" in a row's trace means the second handler
        // listed in that row.
        Spy &spy = MakeSpy("h" + std::to_string(i));
        spy.result = c.handlers[i].result;
        spy.addValue = c.handlers[i].value;
        spy.act = c.handlers[i].act;
        ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, c.handlers[i].post));
    }
    EXPECT_EQ(sample->Add(2, 3), c.returned);
    EXPECT_EQ(trace, c.trace);
    // Nothing of one call lingers into the next.
    trace.clear();
    EXPECT_EQ(sample->Add(2, 3), c.returned);
    EXPECT_EQ(trace, c.trace);
}

INSTANTIATE_TEST_SUITE_P(Results, HookResultTest, ::testing::ValuesIn(kResultCases),
                         [](const ::testing::TestParamInfo<ResultCase> &info) {
                             // Test names may hold only letters, digits and underscores, so "post
                             // supercede" becomes "post_supercede". Rows need names that still
                             // differ after this replacement.
                             std::string name = info.param.name;
                             // The cast matters because isalnum is undefined for a negative char.
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Pre and post handlers are placed alternately, so sorting by kind and keeping the order within a
// kind are both tested: B and D run before the method, A and C after it.
TEST_F(HookTest, HandlersRunInPlacementOrderAroundTheMethod)
{
    const struct
    {
        const char *name;
        bool post;
    } placed[] = {{"postA", true}, {"preB", false}, {"postC", true}, {"preD", false}};
    for (const auto &p : placed)
        ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy(p.name), &Spy::Add, p.post));
    EXPECT_EQ(sample->Add(1, 1), 2);
    EXPECT_EQ(trace, (Trace{"preB(1,1)", "preD(1,1)", "Add(1,1)", "postA(1,1)", "postC(1,1)"}));
}

// With no value to compare, the missing "Tick(1)" in the trace is the proof that the method was
// skipped, while the post handler still runs.
TEST_F(HookTest, VoidMethodSupercededInPreIsSkipped)
{
    Spy &pre = MakeSpy("pre");
    pre.result = MRES_SUPERCEDE;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &pre, &Spy::Tick, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &MakeSpy("post"), &Spy::Tick, true));
    sample->Tick(true);
    EXPECT_EQ(trace, (Trace{"pre(1)", "post(1)"}));
}

// Describe is superceded from a post handler, so it has already run and only its "sample" is
// replaced. Accept would return true for level 3, and the pre override turns that into false.
TEST_F(HookTest, PointerAndBoolMethodsPassArgumentsAndValues)
{
    Spy &describe = MakeSpy("describe");
    describe.result = MRES_SUPERCEDE;
    describe.describeValue = "replaced";
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Describe, sample.get(), &describe, &Spy::Describe, true));
    Spy &accept = MakeSpy("accept");
    accept.result = MRES_OVERRIDE;
    accept.acceptValue = false;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Accept, sample.get(), &accept, &Spy::Accept, false));

    EXPECT_STREQ(sample->Describe(4), "replaced");
    EXPECT_FALSE(sample->Accept("bob", 3));
    EXPECT_EQ(trace, (Trace{"Describe(4)", "describe(4)", "accept(bob,3)", "Accept(bob,3)"}));
}

TEST_F(HookTest, AThisAdjustingTableEntryIsHookedLikeAnyOther)
{
    std::unique_ptr<ISample> secondary(NewSecondaryBaseSample(&trace));
    // Read before the hook is placed, so that the entry can be compared with it after removal.
    void *original = TableEntry(secondary.get(), &ISample::Add);
    Spy &spy = MakeSpy("pre");
    // An override, not a supercede, so the real Add still runs through its thunk; "Add(1,2)"
    // reaches the trace only if `this` was adjusted properly.
    spy.result = MRES_OVERRIDE;
    spy.addValue = 40;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, secondary.get(), &spy, &Spy::Add, false));
    EXPECT_EQ(secondary->Add(1, 2), 40);
    EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, secondary.get(), &spy, &Spy::Add, false));
    EXPECT_EQ(TableEntry(secondary.get(), &ISample::Add), original);
    // The hook is gone, so the method's own 3 comes back and the trace gains a second "Add(1,2)"
    // without another "pre(1,2)".
    EXPECT_EQ(secondary->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"pre(1,2)", "Add(1,2)", "Add(1,2)"}));
}
} // namespace
