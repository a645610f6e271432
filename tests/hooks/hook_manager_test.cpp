// Hook managers as the core sees them: what one reports, how the core groups them by
// prototype and slot, which one serves, and the calls past the hooks (SH_CALL).
#include "hook_fixture.h"

// ISample's Add slot under another prototype, as a module that got the method wrong has it.
class ISampleReshaped
{
public:
    // Stands before Add to push Add into slot 1, where ISample has it; the order of the two
    // declarations decides the slots.
    virtual void Tick(bool simulating) = 0;
    virtual int Add(int a) = 0;

protected:
    ~ISampleReshaped() {}
};

SH_DECL_HOOK1(ISampleReshaped, Add, SH_NOATTRIB, 0, int, int);

namespace
{
// Not expected to run: the core must refuse this hook, since a one-argument hook function would
// stand in for a two-argument method.
int ReshapedAdd(int a)
{
    RETURN_META_VALUE(MRES_IGNORED, a);
}

// A later module's manager for the same method, of a newer protocol.
int NewerAddManager(SourceHook::HookManagerAction action, SourceHook::IHookManagerInfo *info)
{
    // The work is left to the other module's manager, so the hook function reported is that one's.
    // Only the version is changed, and only after a successful information request, when info is
    // there to be written.
    const int answer = SampleExAddHooks::Manage(action, info);
    if (action == SourceHook::HA_GetInfo && answer == 0)
        info->SetVersion(2);
    return answer;
}

const char *StaticDescribe(int id)
{
    RETURN_META_VALUE(id > 0 ? MRES_SUPERCEDE : MRES_IGNORED, "static");
}

// A handler class whose handler is virtual: bound to a derived object, the override runs.
class BaseHandler
{
public:
    virtual ~BaseHandler() {}
    virtual int Add(int a, int b)
    {
        RETURN_META_VALUE(MRES_SUPERCEDE, a * b);
    }
};

class DerivedHandler final : public BaseHandler
{
public:
    int Add(int a, int b) override
    {
        RETURN_META_VALUE(MRES_SUPERCEDE, a - b);
    }
};

TEST_F(HookTest, StaticAndVirtualHandlersRunAsTheirKindDoes)
{
    ASSERT_TRUE(SH_ADD_HOOK_STATICFUNC(ISample, Describe, sample.get(), StaticDescribe, true));
    EXPECT_STREQ(sample->Describe(1), "static");
    EXPECT_STREQ(sample->Describe(0), "sample");
    EXPECT_TRUE(SH_REMOVE_HOOK_STATICFUNC(ISample, Describe, sample.get(), StaticDescribe, true));

    // 7 and 2 tell the three possible answers apart: 14 from the base handler, 5 from the
    // override, 9 from the method itself. The hook names &BaseHandler::Add, so 5 shows that the
    // handler is called by virtual dispatch.
    DerivedHandler derived;
    BaseHandler *handler = &derived;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), handler, &BaseHandler::Add, false));
    EXPECT_EQ(sample->Add(7, 2), 5);
    EXPECT_TRUE(SH_REMOVE_HOOK_MEMFUNC(ISample, Add, sample.get(), handler, &BaseHandler::Add, false));
    EXPECT_EQ(sample->Add(7, 2), 9);
    EXPECT_EQ(core.CountHooks(1), 0);
}

TEST_F(HookTest, AManagerReportsItsMethodAndPrototype)
{
    const struct
    {
        SourceHook::HookManagerPubFunc manager;
        int index;
        int returnSize;
        // Entry 0 is a leading zero that numOfParams does not count, so Add's two ints give {0, 4,
        // 4} with numOfParams 2. Hence the + 1 in the length check below.
        std::vector<int> params;
    } cases[] = {
        {&SourceHook::HookManager<SourceHookDecl_ISample_Tick_0>::Manage, 0, 0, {0, 1}},
        {&SampleAddHooks::Manage, 1, 4, {0, 4, 4}},
        {&SourceHook::HookManager<SourceHookDecl_ISample_Accept_0>::Manage, 2, 1,
         {0, static_cast<int>(sizeof(const char *)), 4}},
        {&SourceHook::HookManager<SourceHookDecl_ISample_Describe_0>::Manage, 3, static_cast<int>(sizeof(void *)),
         {0, 4}},
    };
    for (const auto &c : cases)
    {
        ManagerReport report = Report(c.manager);
        EXPECT_EQ(report.version, 1) << c.index;
        EXPECT_EQ(report.offset, 0) << c.index;
        EXPECT_EQ(report.index, c.index);
        ASSERT_NE(report.proto, nullptr) << c.index;
        EXPECT_EQ(report.proto->beginningNull, 0) << c.index;
        EXPECT_EQ(report.proto->retTypeSize, c.returnSize) << c.index;
        // Fatal, because the next check reads as many entries of the reported array as the case
        // lists.
        ASSERT_EQ(report.proto->numOfParams + 1, static_cast<int>(c.params.size())) << c.index;
        EXPECT_EQ(std::vector<int>(report.proto->params, report.proto->params + c.params.size()), c.params)
            << c.index;
        EXPECT_NE(report.HookFunction(), nullptr) << c.index;
        EXPECT_EQ(c.manager(SourceHook::HA_Unregister, nullptr), 0) << c.index;
    }
}

// The first hook settles slot 1's prototype as two ints. The second names the same slot with one
// int and is turned away, leaving one hook counted and the first still running.
TEST_F(HookTest, ASlotServedUnderAnotherPrototypeRefusesTheHook)
{
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("spy"), &Spy::Add, false));
    auto *reshaped = reinterpret_cast<ISampleReshaped *>(sample.get());
    EXPECT_FALSE(SH_ADD_HOOK_STATICFUNC(ISampleReshaped, Add, reshaped, ReshapedAdd, false));
    EXPECT_EQ(core.CountHooks(1), 1);
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"spy(1,2)", "Add(1,2)"}));
}

TEST_F(HookTest, ANewerManagerTakesTheSlotOver)
{
    void *newer = Report(&NewerAddManager).HookFunction();
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("first"), &Spy::Add, false));
    ASSERT_NE(TableEntry(sample.get(), &ISample::Add), newer);

    auto *handler = new SourceHook::HookDelegate<int, int, int>(SourceHook::MakeDelegate(&MakeSpy("second"), &Spy::Add));
    // AddHook is called directly because the macro would pass the manager of its own declaration,
    // not NewerAddManager. Plug-in 1's handler stays in force though the table now leads to the
    // newer function.
    ASSERT_TRUE(core.AddHook(2, sample.get(), 0, &NewerAddManager, handler, true));
    EXPECT_EQ(TableEntry(sample.get(), &ISample::Add), newer);
    EXPECT_EQ(sample->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"first(1,2)", "Add(1,2)", "second(1,2)"}));
    EXPECT_TRUE(core.UnloadPlugin(2));
    EXPECT_TRUE(core.UnloadPlugin(1));
}

TEST_F(HookTest, RemovingAManagerTakesItsPluginsHooksAndHandsTheSlotOn)
{
    void *secondModule = Report(&SampleExAddHooks::Manage).HookFunction();
    std::unique_ptr<ISampleEx> object(NewSampleEx(&trace));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, object.get(), &MakeSpy("first"), &Spy::Add, true));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISampleEx, Add, object.get(), &MakeSpy("second"), &Spy::Add, true));
    // Dropping the manager also drops plug-in 1's hook made through it. Plug-in 2 still needs the
    // slot, so it goes to that module's function instead of back to the method.
    core.RemoveHookManager(1, &SampleAddHooks::Manage);
    EXPECT_EQ(core.CountHooks(1), 0);
    EXPECT_EQ(TableEntry(object.get(), &ISample::Add), secondModule);
    EXPECT_EQ(object->Add(1, 2), 3);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "second(1,2)"}));
}

// SH_CALL reaches the method and gives 3 without the spy. The ordinary call meets the spy, which
// supersedes with 99, so the method logs nothing for it. Tick, which has no hook, goes through the
// same call class.
TEST_F(HookTest, ACallClassCallsTheMethodPastItsHooks)
{
    // One made before the hook is placed learns of it too.
    SourceHook::CallClass<ISample> *early = SH_GET_CALLCLASS(sample.get());
    Spy &spy = MakeSpy("spy");
    spy.result = MRES_SUPERCEDE;
    spy.addValue = 99;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &spy, &Spy::Add, false));
    SourceHook::CallClass<ISample> *late = SH_GET_CALLCLASS(sample.get());
    EXPECT_EQ(early, late) << "one per object and size";
    EXPECT_EQ(SH_CALL(late, &ISample::Add)(1, 2), 3);
    EXPECT_EQ(sample->Add(1, 2), 99);
    SH_CALL(late, &ISample::Tick)(true);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "spy(1,2)", "Tick(1)"}));
    // Both pointers name the same call class, yet each SH_GET_CALLCLASS is paired with a release
    // of its own.
    SH_RELEASE_CALLCLASS(late);
    SH_RELEASE_CALLCLASS(early);
}

TEST_F(HookTest, APausedPluginsHandlersArePassedOver)
{
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("first"), &Spy::Add, false));
    g_PLID = 2;
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &MakeSpy("second"), &Spy::Add, true));
    core.PausePlugin(1);
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"Add(1,2)", "second(1,2)"}));
    EXPECT_EQ(core.CountHooks(1), 1) << "the hooks stay placed";
    core.UnpausePlugin(1);
    trace.clear();
    sample->Add(1, 2);
    EXPECT_EQ(trace, (Trace{"first(1,2)", "Add(1,2)", "second(1,2)"}));
}

TEST_F(HookTest, HandlersReadTheirLoop)
{
    Spy &pre = MakeSpy("pre");
    // Override, unlike supersede, still lets the method run, so the post handler can read both
    // answers: 3 from the method and 40 from the pre handler.
    pre.result = MRES_OVERRIDE;
    pre.addValue = 40;
    Spy &post = MakeSpy("post");
    int original = 0;
    int replaced = 0;
    ISample *object = nullptr;
    // These macros describe the call in progress, so they are read inside the handler and carried
    // out through captured variables, whose starting values match none of the expected ones.
    post.during = [&] {
        original = META_RESULT_ORIG_RET(int);
        replaced = META_RESULT_OVERRIDE_RET(int);
        object = META_IFACEPTR(ISample);
        EXPECT_EQ(META_RESULT_STATUS, MRES_OVERRIDE);
    };
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &pre, &Spy::Add, false));
    ASSERT_TRUE(SH_ADD_HOOK_MEMFUNC(ISample, Add, sample.get(), &post, &Spy::Add, true));
    EXPECT_EQ(sample->Add(1, 2), 40);
    EXPECT_EQ(original, 3);
    EXPECT_EQ(replaced, 40);
    EXPECT_EQ(object, sample.get());
}
} // namespace
