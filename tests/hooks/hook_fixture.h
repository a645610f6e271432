// A fresh hook core and sample objects for each test, with the macros' globals pointing at it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "hook_core.h"
#include "sample_hooks.h"
#include "spies.h"

class HookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_SHPtr = &core;
        g_PLID = 1;
    }
    void TearDown() override { g_SHPtr = nullptr; }

    // A spy that logs into the test's trace; the test keeps it alive past its hooks.
    Spy &MakeSpy(const std::string &name)
    {
        spies.push_back(std::make_unique<Spy>());
        spies.back()->name = name;
        spies.back()->trace = &trace;
        return *spies.back();
    }

    // What a hook manager tells the core about its method.
    struct ManagerReport final : SourceHook::IHookManagerInfo
    {
        SourceHook::IVfnPtr *FindVfnPtr(void *) override { return nullptr; }
        void SetInfo(int vtableOffset, int vtableIndex, const char *prototype) override
        {
            offset = vtableOffset;
            index = vtableIndex;
            proto = reinterpret_cast<const SourceHook::ProtoInfo *>(prototype);
        }
        void SetHookfuncVfnptr(void *hookFunctionCell) override { cell = hookFunctionCell; }
        void SetVersion(int managerVersion) override { version = managerVersion; }
        void *HookFunction() const { return cell ? *static_cast<void **>(cell) : nullptr; }

        int offset = -1;
        int index = -1;
        const SourceHook::ProtoInfo *proto = nullptr;
        void *cell = nullptr;
        int version = -1;
    };
    static ManagerReport Report(SourceHook::HookManagerPubFunc manager)
    {
        ManagerReport report;
        EXPECT_EQ(0, manager(SourceHook::HA_GetInfo, &report));
        return report;
    }

    template <class M>
    static void *TableEntry(ISample *object, M method)
    {
        return (*reinterpret_cast<void ***>(object))[SourceHook::SlotOf(method)];
    }

    // Declared first so that it goes last: it puts back whatever tables a test left hooked.
    SourceHook::HookCore core;
    Trace trace;
    std::vector<std::unique_ptr<Spy>> spies;
    std::unique_ptr<ISample> sample{NewSample(&trace)};
};
