// Hooked methods run every server tick: a hooked call, recall included, allocates nothing.
#include "allocation_counter.h"
#include "hook_fixture.h"

namespace
{
// The sample gets no trace and the spies are built without MakeSpy, which would give them one, so
// no log strings are counted against the hook code.
TEST_F(HookTest, AHookedCallAllocatesNothing)
{
    std::unique_ptr<ISample> quiet(NewSample(nullptr));
    Spy pre;
    pre.act = Spy::Act::Recall;
    pre.newA = 4;
    Spy recall;
    recall.act = Spy::Act::Recall;
    recall.newA = 7;
    Spy post;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, quiet.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, quiet.get(), &recall, &Spy::Add, true));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, quiet.get(), &post, &Spy::Add, true));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Tick, quiet.get(), &post, &Spy::Tick, true));

    // Counting starts only after the hooks are placed: the promise covers calls, three of Add and
    // one of Tick, not placement.
    StartCountingAllocations();
    int sum = 0;
    for (int call = 0; call < 3; ++call)
        sum = quiet->Add(1, 2);
    quiet->Tick(true);
    int allocations = StopCountingAllocations();
    EXPECT_EQ(sum, 4) << "the pre recall's Add(4,0); the post recall does not run it again";
    EXPECT_EQ(allocations, 0);
}
} // namespace
