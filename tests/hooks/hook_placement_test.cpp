// Placing and removing hooks: what the table holds, which objects and plug-ins are affected.
#include "hook_fixture.h"
#include "read_only_table.h"

namespace
{
using SourceHook::HookInfo;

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

TEST_F(HookTest, RemovingTheLastHookPutsTheMethodBack)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    Spy &pre = MakeSpy("pre");
    Spy &post = MakeSpy("post");
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);

    EXPECT_TRUE(SH_REMOVE_HOOK(&ISample::Add, sample.get(), &pre, &Spy::Add, false));
    EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "post(1,2)"}));

    EXPECT_TRUE(SH_REMOVE_HOOK(&ISample::Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    trace.clear();
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
    EXPECT_EQ(core.CountHooks(1), 0);
    EXPECT_FALSE(SH_REMOVE_HOOK(&ISample::Add, sample.get(), &post, &Spy::Add, true));
}

TEST_F(HookTest, RemovalMustNameTheHookExactly)
{
    std::unique_ptr<ISample> other(NewSample(nullptr));
    Spy &spy = MakeSpy("spy");
    Spy &stranger = MakeSpy("stranger");
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false));

    const struct
    {
        const char *what;
        std::function<bool()> remove;
    } misses[] = {
        {"another object", [&] { return SH_REMOVE_HOOK(&ISample::Add, other.get(), &spy, &Spy::Add, false); }},
        {"another method", [&] { return SH_REMOVE_HOOK(&ISample::Tick, sample.get(), &spy, &Spy::Tick, false); }},
        {"post for pre", [&] { return SH_REMOVE_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, true); }},
        {"another handler object",
         [&] { return SH_REMOVE_HOOK(&ISample::Add, sample.get(), &stranger, &Spy::Add, false); }},
        {"another member function",
         [&] { return SH_REMOVE_HOOK(&ISample::Add, sample.get(), &spy, &Spy::AddAgain, false); }},
        {"another plug-in",
         [&] {
             g_PLID = 2;
             bool removed = SH_REMOVE_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false);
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
    struct Plain
    {
        int Add(int a, int b) { return a + b; }
    } plain;
    Spy &spy = MakeSpy("spy");
    ISample *none = nullptr;
    EXPECT_FALSE(SH_ADD_HOOK(&ISample::Add, none, &spy, &Spy::Add, false));
    EXPECT_FALSE(SH_ADD_HOOK(&Plain::Add, &plain, &spy, &Spy::Add, false));

    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false));
    EXPECT_FALSE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false)) << "the same hook twice";
    EXPECT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, true)) << "the same handler, post";
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"spy(1,2)", "Add(1,2)", "spy(1,2)"}));
    EXPECT_EQ(core.CountHooks(1), 2);

    g_SHPtr = nullptr;
    EXPECT_FALSE(SH_ADD_HOOK(&ISample::Tick, sample.get(), &spy, &Spy::Tick, false)) << "no core";
}

TEST_F(HookTest, ATableThatCannotBeWrittenLeavesNothingBehind)
{
    Spy &spy = MakeSpy("spy");
    {
        // Four methods and the two destructor entries.
        ReadOnlyTable readOnly(sample.get(), 6);
        ASSERT_TRUE(readOnly.ok());
        EXPECT_FALSE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false));
        EXPECT_EQ(core.CountHooks(1), 0);
        HookInfo list[1];
        EXPECT_EQ(core.ListHooks(list, 1), 0);
        EXPECT_EQ(sample->Add(1, 2), 3);
    }
    // The core holds nothing of the failed attempt that would stand in the way now.
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false));
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "spy(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, AHookIsBoundToItsObjectAlone)
{
    std::unique_ptr<ISample> twin(NewSample(&trace));
    Spy &spy = MakeSpy("spy");
    spy.result = MRES_SUPERCEDE;
    spy.addValue = 99;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &spy, &Spy::Add, false));
    ASSERT_EQ(TableEntry(twin.get(), &ISample::Add), TableEntry(sample.get(), &ISample::Add)) << "one table";
    EXPECT_EQ(twin->Add(1, 2), 3);
    EXPECT_EQ(sample->Add(1, 2), 99);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "spy(1,2)"}));
}

TEST_F(HookTest, EachPluginsHooksRunAndGoOnTheirOwn)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &MakeSpy("first"), &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Tick, sample.get(), &MakeSpy("first"), &Spy::Tick, true));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &MakeSpy("second"), &Spy::Add, false));
    EXPECT_EQ(core.CountHooks(1), 2);
    EXPECT_EQ(core.CountHooks(2), 1);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"first(1,2)", "second(1,2)", "Add(1,2)"}));

    EXPECT_TRUE(core.RemoveAllHooks(1));
    EXPECT_EQ(core.CountHooks(1), 0);
    EXPECT_EQ(core.CountHooks(2), 1);
    trace.clear();
    sample->Add(1, 2);
    sample->Tick(false);
    EXPECT_EQ(trace, (Trace{"second(1,2)", "Add(1,2)", "Tick(0)"}));

    EXPECT_TRUE(core.RemoveAllHooks(2));
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    EXPECT_TRUE(core.RemoveAllHooks(3)) << "a plug-in without hooks";
}

// The host keeps a plug-in's module loaded when the table still leads into it.
TEST_F(HookTest, RemoveAllHooksTellsWhenATableStillHoldsThePluginsCode)
{
    Spy &first = MakeSpy("first");
    Spy &second = MakeSpy("second");
    ReadOnlyTable table(sample.get(), 6, ReadOnlyTable::Start::Writable);
    ASSERT_TRUE(table.ok());
    {
        // Goes before the table copy it failed to write.
        SourceHook::HookCore local;
        g_SHPtr = &local;
        void *original = TableEntry(sample.get(), &ISample::Add);
        std::unique_ptr<ISample> other(NewSample(&trace));
        ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &first, &Spy::Add, false));
        g_PLID = 2;
        ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, other.get(), &second, &Spy::Add, false));
        ASSERT_TRUE(table.Lock());

        EXPECT_FALSE(local.RemoveAllHooks(1));
        EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
        EXPECT_EQ(local.CountHooks(1), 0);
        EXPECT_EQ(sample->Add(1, 2), 3) << "the calls still reach the method";
        EXPECT_FALSE(local.RemoveAllHooks(1)) << "asked again, the entry is still there";
        EXPECT_TRUE(local.RemoveAllHooks(2)) << "another plug-in, another table";
        EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
    }
}

// A plug-in's module may be unloaded once its hooks are gone, so the table must not keep
// that module's entry code while another module's hooks remain.
TEST_F(HookTest, TheTableKeepsEntryCodeOfAModuleThatStillHooksIt)
{
    std::unique_ptr<ISampleEx> object(NewSampleEx(&trace));
    using ViaBase = SourceHook::Detail::MethodHooks<decltype(&ISample::Add), &ISample::Add>;
    using ViaDerived = SourceHook::Detail::MethodHooks<decltype(&ISampleEx::Add), &ISampleEx::Add>;
    ASSERT_NE(ViaBase::EntryAddress(), ViaDerived::EntryAddress());

    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, object.get(), &MakeSpy("first"), &Spy::Add, false));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK(&ISampleEx::Add, object.get(), &MakeSpy("second"), &Spy::Add, false));
    EXPECT_EQ(TableEntry(object.get(), &ISample::Add), ViaBase::EntryAddress());

    EXPECT_TRUE(core.RemoveAllHooks(1));
    EXPECT_EQ(TableEntry(object.get(), &ISample::Add), ViaDerived::EntryAddress());
    EXPECT_EQ(object->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"second(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, ListHooksGivesPlacementOrderAcrossPlugins)
{
    std::unique_ptr<ISample> other(NewSample(nullptr));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Tick, sample.get(), &MakeSpy("a"), &Spy::Tick, true));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, other.get(), &MakeSpy("b"), &Spy::Add, false));
    g_PLID = 1;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Tick, sample.get(), &MakeSpy("c"), &Spy::Tick, false));

    HookInfo list[4] = {};
    ASSERT_EQ(core.ListHooks(list, 4), 3);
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
    pre.during = [&] {
        SH_REMOVE_HOOK(&ISample::Add, sample.get(), &post, &Spy::Add, true);
        SH_REMOVE_HOOK(&ISample::Add, sample.get(), &pre, &Spy::Add, false);
    };
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"pre(1,2)", "Add(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, HooksPlacedDuringACallWaitForTheNextCall)
{
    Spy &self = MakeSpy("self");
    Spy &late = MakeSpy("late");
    bool first = true;
    // Removed and put back from inside its own call, it gets a new place after itself.
    self.during = [&] {
        if (!first)
            return;
        first = false;
        EXPECT_TRUE(SH_REMOVE_HOOK(&ISample::Add, sample.get(), &self, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &self, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &late, &Spy::Add, false));
        EXPECT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &late, &Spy::Add, true));
    };
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &self, &Spy::Add, false));
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"self(1,2)", "Add(1,2)"}));
    trace.clear();
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"self(1,2)", "late(1,2)", "Add(1,2)", "late(1,2)"}));
}

TEST_F(HookTest, ACoreThatGoesPutsEveryTableBack)
{
    void *original = TableEntry(sample.get(), &ISample::Add);
    {
        SourceHook::HookCore shortLived;
        g_SHPtr = &shortLived;
        ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, sample.get(), &MakeSpy("spy"), &Spy::Add, false));
        EXPECT_NE(TableEntry(sample.get(), &ISample::Add), original);
    }
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), original);
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"Add(1,2)"}));
}
} // namespace
