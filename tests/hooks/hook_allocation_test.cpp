// Hooked methods run every server tick: a hooked call, recall included, allocates nothing.
#include "allocation_counter.h"
#include "hook_fixture.h"

namespace
{
TEST_F(HookTest, AHookedCallAllocatesNothing)
{
    std::unique_ptr<ISample> quiet(NewSample(nullptr));
    Spy pre;
    Spy recall;
    recall.act = Spy::Act::Recall;
    recall.result = MRES_SUPERCEDE;
    recall.newA = 4;
    Spy post;
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, quiet.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, quiet.get(), &recall, &Spy::Add, true));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Add, quiet.get(), &post, &Spy::Add, true));
    ASSERT_TRUE(SH_ADD_HOOK(&ISample::Tick, quiet.get(), &post, &Spy::Tick, true));

    StartCountingAllocations();
    int sum = quiet->Add(1, 2);
    quiet->Tick(true);
    int allocations = StopCountingAllocations();
    EXPECT_EQ(sum, 4) << "the recall's second run, Add(4,0)";
    EXPECT_EQ(allocations, 0);
}
} // namespace
