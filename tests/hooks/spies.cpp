/*
 * Implements the handlers. Each logs its call through Note and then reports `result`; Recall also
 * swaps the arguments, and in Tick and Add ReportNothing returns plainly.
 */
#include "spies.h"

SourceHook::ISourceHook *g_SHPtr = nullptr;
SourceHook::Plugin g_PLID = 0;

void Spy::Note(const std::string &args)
{
    if (trace)
        trace->push_back(name + "(" + args + ")");
    // Runs after the log line, so entries from calls made inside it follow this handler's own.
    if (during)
        during();
}

void Spy::Tick(bool simulating)
{
    Note(std::to_string(simulating));
    if (act == Act::ReportNothing)
        return;
    // The macro returns from the function itself, so only Report reaches the last line.
    if (act == Act::Recall)
        RETURN_META_NEWPARAMS(result, &ISample::Tick, (newA != 0));
    RETURN_META(result);
}

int Spy::Add(int a, int b)
{
    Note(std::to_string(a) + "," + std::to_string(b));
    if (act == Act::ReportNothing)
        return addValue;
    if (act == Act::Recall)
        RETURN_META_VALUE_NEWPARAMS(result, addValue, &ISample::Add, (newA, newB));
    RETURN_META_VALUE(result, addValue);
}

int Spy::AddAgain(int a, int b) { return Add(a, b); }

bool Spy::Accept(const char *nameArg, int level)
{
    Note(std::string(nameArg) + "," + std::to_string(level));
    // Only the name is replaced; the level is passed on as received.
    if (act == Act::Recall)
        RETURN_META_VALUE_NEWPARAMS(result, acceptValue, &ISample::Accept, (newName, level));
    RETURN_META_VALUE(result, acceptValue);
}

const char *Spy::Describe(int id)
{
    Note(std::to_string(id));
    RETURN_META_VALUE(result, describeValue);
}
