// A fresh hook core and sample objects for each test, with the macros' globals pointing at it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "hook_core.h"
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
