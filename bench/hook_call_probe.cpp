// The hooked call, for Callgrind: a method called many times unhooked, or hooked with one post
// handler that reports MRES_IGNORED. scripts/bench.sh counts the instructions of MakeCalls in
// each mode; their difference per call is what the hook facility adds to a call.
//
//   quorvel-hook-probe plain|hooked CALLS
//
// Before it exits the probe checks that the method (and, hooked, the handler) ran once per
// call, and fails otherwise: a count of the wrong calls is no figure.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hook_core.h"
#include "sourcehook/sourcehook.h"

SourceHook::ISourceHook *g_SHPtr = nullptr;
SourceHook::Plugin g_PLID = 1;

// Outside an anonymous namespace, and not final: the compiler must not know every class behind
// the interface, or it calls the one method directly.
class IFrameTarget
{
public:
    virtual void GameFrame(bool simulating) = 0;

protected:
    ~IFrameTarget() {}
};

SH_DECL_HOOK1_void(IFrameTarget, GameFrame, SH_NOATTRIB, 0, bool);

class FrameTarget : public IFrameTarget
{
public:
    void GameFrame(bool simulating) override { frames += simulating; }
    int frames = 0;
};

namespace
{
class Handler
{
public:
    void GameFrame(bool simulating)
    {
        calls += simulating;
        RETURN_META(MRES_IGNORED);
    }
    int calls = 0;
};

// The measured calls: made through the table, as the engine makes them (noipa: the compiler
// must not see which object it calls, or it calls the method directly).
__attribute__((noipa)) void MakeCalls(IFrameTarget *target, int count)
{
    for (int i = 0; i < count; ++i)
        target->GameFrame(true);
}
} // namespace

int main(int argc, char **argv)
{
    const bool hooked = argc == 3 && strcmp(argv[1], "hooked") == 0;
    if (argc != 3 || (!hooked && strcmp(argv[1], "plain") != 0) || atoi(argv[2]) <= 0)
    {
        fprintf(stderr, "usage: %s plain|hooked CALLS\n", argv[0]);
        return 2;
    }
    const int count = atoi(argv[2]);

    SourceHook::HookCore core;
    g_SHPtr = &core;
    FrameTarget target;
    Handler handler;
    if (hooked && !SH_ADD_HOOK_MEMFUNC(IFrameTarget, GameFrame, &target, &handler, &Handler::GameFrame, true))
    {
        fprintf(stderr, "the hook was not placed\n");
        return 1;
    }
    MakeCalls(&target, count);
    if (target.frames != count || handler.calls != (hooked ? count : 0))
    {
        fprintf(stderr, "wrong calls: the method ran %d times, the handler %d times, for %d calls\n", target.frames,
                handler.calls, count);
        return 1;
    }
    if (hooked)
        SH_REMOVE_HOOK_MEMFUNC(IFrameTarget, GameFrame, &target, &handler, &Handler::GameFrame, true);
    return 0;
}
