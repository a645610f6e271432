// Handlers for the sample's methods that log their calls and report what a test tells them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sample.h"
#include "sourcehook/sourcehook.h"

// The globals the hook macros use, as a plug-in defines them.
extern SourceHook::ISourceHook *g_SHPtr;
extern SourceHook::Plugin g_PLID;

struct Spy
{
    enum class Act
    {
        Report,        // RETURN_META / RETURN_META_VALUE with `result`
        ReportNothing, // return without reporting a result
        Recall         // RETURN_META_(VALUE_)NEWPARAMS with `result` and the new arguments below (Tick: newA != 0)
    };

    std::string name;
    Trace *trace = nullptr; // null: log nothing
    META_RES result = MRES_IGNORED;
    Act act = Act::Report;
    std::function<void()> during; // run inside the handler, before it reports

    int addValue = 0;
    bool acceptValue = false;
    const char *describeValue = nullptr;
    int newA = 0;
    int newB = 0;
    const char *newName = nullptr;

    void Tick(bool simulating);
    int Add(int a, int b);
    int AddAgain(int a, int b); // Add's twin: another member function of the same type
    bool Accept(const char *name, int level);
    const char *Describe(int id);

private:
    void Note(const std::string &args);
};
