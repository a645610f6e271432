// Taking a plug-in's console objects out of the engine's chain. The engine's console has no
// call that removes an object, so the host rewrites the chain around it; the head has no
// predecessor to rewrite, so a nameless object of the host's own is brought to the head
// first and made to skip the one that goes.
#include "common/console_object_calls.h"
#include "engine/icvar.h"
#include "host/host.h"

namespace sim
{
namespace
{
// Never offered through an accessor, and found by no name: it only ever stands at the head.
ConCommandBase g_chainHead("", nullptr, FCVAR_UNREGISTERED | FCVAR_GAMEDLL);

void BringChainHeadToFront(ICvar &console)
{
    ConCommandBase *previous = nullptr;
    for (ConCommandBase *object = console.GetCommands(); object;
         object = const_cast<ConCommandBase *>(object->GetNext()))
    {
        if (object == &g_chainHead)
        {
            if (!previous)
                return;
            previous->SetNext(const_cast<ConCommandBase *>(g_chainHead.GetNext()));
            break;
        }
        previous = object;
    }
    g_chainHead.SetNext(nullptr);
    console.RegisterConCommandBase(&g_chainHead);
}
} // namespace

void Host::Unlink(ConCommandBase *object)
{
    ICvar *console = environment_.console;
    if (!console)
        return;
    ConCommandBase *next = const_cast<ConCommandBase *>(object->GetNext());
    if (console->GetCommands() == object)
    {
        BringChainHeadToFront(*console);
        g_chainHead.SetNext(next);
        return;
    }
    for (ConCommandBase *link = console->GetCommands(); link; link = const_cast<ConCommandBase *>(link->GetNext()))
    {
        if (link->GetNext() == object)
        {
            link->SetNext(next);
            return;
        }
    }
}
} // namespace sim
