// Placing and removing hooks: what the table holds, which objects and plug-ins are affected.
#include "hook_fixture.h"
#include "read_only_table.h"

namespace
{
using SourceHook::HookInfo;

// Add is not virtual and so has no table entry. The type stands outside the test because the hook
// declaration below must name it; that declaration compiles, and the refusal comes only when a
// hook is placed.
struct PlainSample
{
    int Add(int a, int b) { return a + b; }
};
} // namespace

SH_DECL_HOOK2(PlainSample, Add, SH_NOATTRIB, 0, int, int, int);

namespace
{

// Slots follow the order of declaration, counted from 0. ISampleEx::Add keeps the slot of
// ISample::Add, which lets hooks declared for either class meet in one entry, and -1 is the answer
// for a method outside the table.
TEST(SlotOf, CountsTableEntriesAndRefusesNonVirtualMethods)
{
    struct Plain
    {
        int Add(int a, int b) { return a + b; }
    };
    EXPECT_EQ(SourceHook::SlotOf(&ISample::Tick), 0);
    EXPECT_EQ(SourceHook::SlotOf(&ISample::Add), 1);
    EXPECT_EQ(SourceHook::SlotOf(&ISample::Accept), 2);
    EXPECT_EQ(SourceHook::SlotOf(&ISample::Describe), 3);
    EXPECT_EQ(SourceHook::SlotOf(&ISampleEx::Add), 1);
    EXPECT_EQ(SourceHook::SlotOf(&Plain::Add), -1);
}

// Both hooks share one table entry, so the first removal must leave it replaced and only the
// second puts the saved pointer back. With pre gone, the call in between runs the method and then
// post. Removing post once more finds nothing and answers false.
TEST_F(HookTest, RemovingTheLastHookPutsTheMethodBack)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    Spy &pre = MakeSpy("pre");
    Spy &post = MakeSpy("post");
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);

    EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &pre, &Spy::Add, false));
    EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "post(1,2)"}));

    EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    trace.clear();
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
    EXPECT_EQ(core.CountHooks(1), 0);
    EXPECT_FALSE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
}

TEST_F(HookTest, RemovalMustNameTheHookExactly)
{
    std::unique_ptr<ISample> other(NewSample(nullptr));
    Spy &spy = MakeSpy("spy");
    Spy &stranger = MakeSpy("stranger");
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));

    // Each case changes just one part of what names a hook: object, method, pre or post, handler
    // object, member function or plug-in. All must answer false, and the hook must still run
    // afterwards.
    const struct
    {
        const char *what;
        std::function<bool()> remove;
    } misses[] = {
        {"another object", [&] { return SH_REMOVE_HOOK_MEMFUNC(ISample, Add, other.get(), &spy, &Spy::Add, false); }},
        {"another method", [&] { return SH_REMOVE_HOOK_MEMFUNC(ISample, Tick, sample.get(), &spy, &Spy::Tick, false); }},
        {"post for pre", [&] { return SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, true); }},
        {"another handler object",
         [&] { return SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &stranger, &Spy::Add, false); }},
        {"another member function",
         [&] { return SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::AddAgain, false); }},
        {"another plug-in",
         [&] {
             // The macro takes the plug-in from g_PLID when it runs; the number is set back at
             // once because the rest of the test belongs to plug-in 1.
             g_PLID = 2;
             bool removed = SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false);
             g_PLID = 1;
             return removed;
         }},
    };
    for (const auto &miss : misses)
        EXPECT_FALSE(miss.remove()) << miss.what;
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"spy(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, PlacementRefusesWhatCannotBeHooked)
{
    PlainSample plain;
    Spy &spy = MakeSpy("spy");
    ISample *none = nullptr;
    EXPECT_FALSE(SH_ADD_HOOK_MEMFUNC(ISample, Add, none, &spy, &Spy::Add, false));
    EXPECT_FALSE(SH_ADD_HOOK_MEMFUNC(PlainSample, Add, &plain, &spy, &Spy::Add, false)) << "not virtual";
    EXPECT_EQ(core.CountHooks(1), 0);

    // The same hook twice runs twice, and one removal takes both.
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, true)) << "the same handler, post";
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"spy(1,2)", "spy(1,2)", "Add(1,2)", "spy(1,2)"}));
    EXPECT_EQ(core.CountHooks(1), 3);
    // Three hooks stand here, two pre and one post. Removal goes by pre or post as well as by
    // handler, so the post one is left.
    EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    EXPECT_EQ(core.CountHooks(1), 1);

    // Without a core the macro must answer false rather than reach through the null pointer.
    g_SHPtr = nullptr;
    EXPECT_FALSE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &spy, &Spy::Tick, false)) << "no core";
}

// The entry cannot be changed while the guard lives, so placing must fail as a whole: no hook
// counted, none listed, the method reached as before. The block ends before the second attempt
// because that one needs the table writable again.
TEST_F(HookTest, ATableThatCannotBeWrittenLeavesNothingBehind)
{
    Spy &spy = MakeSpy("spy");
    {
        // Four methods and the two destructor entries.
        ReadOnlyTable readOnly(sample.get(), 6);
        ASSERT_TRUE(readOnly.ok());
        EXPECT_FALSE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
        EXPECT_EQ(core.CountHooks(1), 0);
        HookInfo list[1];
        EXPECT_EQ(core.ListHooks(list, 1), 0);
        EXPECT_EQ(sample->Add(1, 2), 3);
    }
    // The core holds nothing of the failed attempt that would stand in the way now.
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "spy(1,2)", "Add(1,2)"}));
}

// Both samples are of one class and share one table, so the replaced entry serves the twin too.
// The hook function has to tell the objects apart: the twin gets 3 from the method, sample gets 99
// from the spy alone.
TEST_F(HookTest, AHookIsBoundToItsObjectAlone)
{
    std::unique_ptr<ISample> twin(NewSample(&trace));
    Spy &spy = MakeSpy("spy");
    spy.result = MRES_SUPERCEDE;
    spy.addValue = 99;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    ASSERT_EQ(TableEntry(twin.get(), &ISample::Add), TableEntry(sample.get(), &ISample::Add)) << "one table";
    EXPECT_EQ(twin->Add(1, 2), 3);
    EXPECT_EQ(sample->Add(1, 2), 99);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "spy(1,2)"}));
}

TEST_F(HookTest, EachPluginsHooksRunAndGoOnTheirOwn)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("first"), &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &MakeSpy("first"), &Spy::Tick, true));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("second"), &Spy::Add, false));
    EXPECT_EQ(core.CountHooks(1), 2);
    EXPECT_EQ(core.CountHooks(2), 1);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"first(1,2)", "second(1,2)", "Add(1,2)"}));

    // Unloading plug-in 1 takes its hooks from both slots, Add and Tick, and leaves plug-in 2's
    // Add hook running. The entry goes back to the method only once plug-in 2 is unloaded too.
    EXPECT_TRUE(core.UnloadPlugin(1));
    EXPECT_EQ(core.CountHooks(1), 0);
    EXPECT_EQ(core.CountHooks(2), 1);
    trace.clear();
    sample->Add(1, 2);
    sample->Tick(false);
    EXPECT_EQ(trace, (Trace{"second(1,2)", "Add(1,2)", "Tick(0)"}));

    EXPECT_TRUE(core.UnloadPlugin(2));
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    EXPECT_TRUE(core.UnloadPlugin(3)) << "a plug-in without hooks";
}

// The host keeps a plug-in's module loaded when the table still leads into it.
TEST_F(HookTest, UnloadPluginTellsWhenATableStillHoldsThePluginsCode)
{
    Spy &first = MakeSpy("first");
    // Starts writable so that the hook can be placed; Lock then freezes the table with the hook
    // function in it, which is what makes the write on removal fail.
    ReadOnlyTable table(sample.get(), 6, ReadOnlyTable::Start::Writable);
    ASSERT_TRUE(table.ok());
    {
        // Goes before the table copy it failed to write.
        SourceHook::HookCore local;
        g_SHPtr = &local;
        void *original = TableEntry(sample.get(), &ISample::Add);
        ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &first, &Spy::Add, false));
        ASSERT_TRUE(table.Lock());

        // False reports that an entry still leads into plug-in 1's code. Its hooks are gone all
        // the same, so a call passes through the hook function left in the table to the method and
        // gives 3, with no spy in the trace.
        EXPECT_FALSE(local.UnloadPlugin(1));
        EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
        EXPECT_EQ(local.CountHooks(1), 0);
        EXPECT_EQ(sample->Add(1, 2), 3) << "the calls still reach the method";
        EXPECT_FALSE(local.UnloadPlugin(1)) << "asked again, the entry is still there";
        EXPECT_TRUE(local.UnloadPlugin(2)) << "a plug-in without hooks";
        EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
    }
}

// A plug-in's module may be unloaded once its hooks are gone, so the table must not keep
// that module's hook function while another module's hooks remain: the slot moves to the
// other module's hook manager.
TEST_F(HookTest, TheSlotMovesToTheHookManagerOfAModuleThatStillHooksIt)
{
    std::unique_ptr<ISampleEx> object(NewSampleEx(&trace));
    void *firstModule = Report(&SampleAddHooks::Manage).HookFunction();
    void *secondModule = Report(&SampleExAddHooks::Manage).HookFunction();
    ASSERT_NE(firstModule, secondModule);

    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, object.get(), &MakeSpy("first"), &Spy::Add, false));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISampleEx, Add, object.get(), &MakeSpy("second"), &Spy::Add, false));
    EXPECT_EQ(TableEntry(object.get(), &ISample::Add), firstModule) << "the first manager serves both";
    // Being in use goes by whose hook function sits in the table, not by who has hooks: plug-in 2
    // has one placed, yet its module is not needed while the first manager serves the slot.
    EXPECT_TRUE(core.IsPluginInUse(1));
    EXPECT_FALSE(core.IsPluginInUse(2));
    object->Add(1, 2);

    EXPECT_TRUE(core.UnloadPlugin(1));
    EXPECT_EQ(TableEntry(object.get(), &ISample::Add), secondModule);
    EXPECT_EQ(object->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"first(1,2)", "second(1,2)", "Add(1,2)", "second(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, ListHooksGivesPlacementOrderAcrossPlugins)
{
    std::unique_ptr<ISample> other(NewSample(nullptr));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &MakeSpy("a"), &Spy::Tick, true));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, other.get(), &MakeSpy("b"), &Spy::Add, false));
    g_PLID = 1;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, sample.get(), &MakeSpy("c"), &Spy::Tick, false));

    HookInfo list[4] = {};
    ASSERT_EQ(core.ListHooks(list, 4), 3);
    // Tick is slot 0 and Add slot 1. Plug-in 2's hook stays between plug-in 1's two, and a post
    // hook comes before a pre one, so the list is grouped neither by plug-in nor by kind.
    const HookInfo expected[] = {{1, sample.get(), 0, true}, {2, other.get(), 1, false}, {1, sample.get(), 0, false}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(list[i].plugin, expected[i].plugin) << i;
        EXPECT_EQ(list[i].iface, expected[i].iface) << i;
        EXPECT_EQ(list[i].slot, expected[i].slot) << i;
        EXPECT_EQ(list[i].post, expected[i].post) << i;
    }
    EXPECT_EQ(core.ListHooks(list, 2), 2) << "cut to the room given";
    EXPECT_EQ(core.ListHooks(nullptr, 0), 0);
}

TEST_F(HookTest, HooksRemovedDuringTheirOwnCallStopAtOnce)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    Spy &pre = MakeSpy("pre");
    Spy &post = MakeSpy("post");
    // pre takes off post first and then itself, the last hook, so the table is restored while the
    // call is still running. That call must still finish with the method and give 3; post is gone
    // before its turn comes.
    pre.during = [&] {
        SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true);
        SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &pre, &Spy::Add, false);
    };
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"pre(1,2)", "Add(1,2)", "Add(1,2)"}));
}

// The lists are read as the call goes: a hook a handler places runs later in the same call.
TEST_F(HookTest, HooksPlacedDuringACallRunInThatCall)
{
    Spy &self = MakeSpy("self");
    Spy &late = MakeSpy("late");
    bool first = true;
    self.during = [&] {
        if (!first)
            return;
        first = false;
        // late joins the pre list while self, ahead of it there, is still running, so it runs
        // next; the post hook is met after the method. Hence late appears on both sides of
        // Add(1,2).
        EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &late, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &late, &Spy::Add, true));
    };
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &self, &Spy::Add, false));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"self(1,2)", "late(1,2)", "Add(1,2)", "late(1,2)"}));
}

// A handler that takes the object's last hook off ends the call's handlers there, even when
// it puts hooks back: those belong to the object's new record and run from the next call.
TEST_F(HookTest, HooksPlacedAfterTheLastWasRemovedWaitForTheNextCall)
{
    Spy &self = MakeSpy("self");
    Spy &late = MakeSpy("late");
    bool first = true;
    self.during = [&] {
        // The second call runs self again; without the flag it would remove and place hooks a
        // second time.
        if (!first)
            return;
        first = false;
        // self is the only hook, so this removal empties the object's record: the call goes on to
        // the method but runs no more handlers. That is why late, though placed as a post hook, is
        // missing from the first trace and present in the second.
        EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), &self, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &self, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &late, &Spy::Add, true));
    };
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &self, &Spy::Add, false));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"self(1,2)", "Add(1,2)"}));
    trace.clear();
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"self(1,2)", "Add(1,2)", "late(1,2)"}));
}

// No line here removes the hook: the core's destructor at the end of the block has to restore the
// entry, since sample lives on and is called afterwards.
TEST_F(HookTest, ACoreThatGoesPutsEveryTableBack)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    {
        SourceHook::HookCore shortLived;
        g_SHPtr = &shortLived;
        ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("spy"), &Spy::Add, false));
        EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
    }
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
}
} // namespace
