// The sample's methods declared for hooking, as a plug-in declares the game's. ISampleEx's Add
// gets a hook manager of its own for the same table entry, as a second module's would.
#pragma once

#include "sample.h"
#include "spies.h"

SH_DECL_HOOK1_void(ISample, Tick, SH_NOATTRIB, 0, bool);
SH_DECL_HOOK2(ISample, Add, SH_NOATTRIB, 0, int, int, int);
SH_DECL_HOOK2(ISample, Accept, SH_NOATTRIB, 0, bool, const char *, int);
SH_DECL_HOOK1(ISample, Describe, SH_NOATTRIB, 0, const char *, int);
SH_DECL_HOOK2(ISampleEx, Add, SH_NOATTRIB, 0, int, int, int);

using SampleAddHooks = SourceHook::HookManager<SourceHookDecl_ISample_Add_0>;
using SampleExAddHooks = SourceHook::HookManager<SourceHookDecl_ISampleEx_Add_0>;
