// Console objects of one module: a singly linked list built during static initialisation and
// handed to the engine's console, object by object, once an accessor is installed.
#include "tier1/convar.h"

#include "tier1/strtools.h"

ConCommandBase *ConCommandBase::s_pConCommandBases = nullptr;
IConCommandBaseAccessor *ConCommandBase::s_pAccessor = nullptr;

ConCommandBase::ConCommandBase(const char *name, const char *helpString, int flags)
    : next_(nullptr), registered_(false), name_(name), helpText_(helpString), flags_(flags)
{
    if (flags & FCVAR_UNLISTED)
        return;
    // At the head: the accessor therefore sees the objects in the reverse order of construction.
    next_ = s_pConCommandBases;
    s_pConCommandBases = this;
}

ConCommandBase::~ConCommandBase()
{
    for (ConCommandBase **link = &s_pConCommandBases; *link; link = &(*link)->next_)
    {
        if (*link == this)
        {
            *link = next_;
            break;
        }
    }
}

bool ConCommandBase::IsCommand() const
{
    return false;
}

ConCommand::ConCommand(const char *name, CommandHandlerFn callback, const char *helpString, int flags,
                       CommandCompletionFn)
    : ConCommandBase(name, helpString, flags), handler_(callback)
{
}

bool ConCommand::IsCommand() const
{
    return true;
}

void ConCommand::Dispatch()
{
    if (handler_)
        handler_();
}

ConVar::ConVar(const char *name, const char *defaultValue, int flags, const char *helpString)
    : ConCommandBase(name, helpString, flags), defaultValue_(defaultValue), set_(false), value_()
{
}

bool ConVar::IsCommand() const
{
    return false;
}

const char *ConVar::GetString() const
{
    return set_ ? value_ : GetDefault();
}

const char *ConVar::GetDefault() const
{
    return defaultValue_ ? defaultValue_ : "";
}

void ConVar::SetValue(const char *value)
{
    set_ = value != nullptr;
    V_strncpy(value_, value ? value : "", sizeof(value_));
}

void ConCommandBaseMgr::OneTimeInit(IConCommandBaseAccessor *accessor)
{
    ConCommandBase::s_pAccessor = accessor;
    if (!accessor)
        return;
    for (ConCommandBase *object = ConCommandBase::s_pConCommandBases; object; object = object->next_)
    {
        if (object->registered_)
            continue;
        // Registered whatever the answer: a refused object is not offered again.
        object->registered_ = true;
        accessor->RegisterConCommandBase(object);
    }
}
