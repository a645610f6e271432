// Console objects of one module: a singly linked list built during static initialisation and
// handed to the engine's console, object by object, once an accessor is installed.
#include "tier1/convar.h"

ConCommandBase *ConCommandBase::s_pConCommandBases = nullptr;
IConCommandBaseAccessor *ConCommandBase::s_pAccessor = nullptr;

ConCommandBase::ConCommandBase(const char *name, const char *helpString, int flags)
    : m_pNext(nullptr), m_bRegistered(false), m_pszName(name), m_pszHelpString(helpString), m_nFlags(flags)
{
    if (flags & FCVAR_UNREGISTERED)
        return;
    // At the head: the accessor therefore sees the objects in the reverse order of construction.
    m_pNext = s_pConCommandBases;
    s_pConCommandBases = this;
}

ConCommandBase::~ConCommandBase()
{
    for (ConCommandBase **link = &s_pConCommandBases; *link; link = &(*link)->m_pNext)
    {
        if (*link == this)
        {
            *link = m_pNext;
            break;
        }
    }
}

bool ConCommandBase::IsCommand() const
{
    return false;
}

ConCommand::ConCommand(const char *name, FnCommandCallback callback, const char *helpString, int flags,
                       FnCommandCompletionCallback completionFunc)
    : ConCommandBase(name, helpString, flags), m_fnCommandCallback(callback), m_fnCompletionCallback(completionFunc)
{
}

bool ConCommand::IsCommand() const
{
    return true;
}

void ConCommand::Dispatch()
{
    if (m_fnCommandCallback)
        m_fnCommandCallback();
}

ConVar::ConVar(const char *name, const char *defaultValue, int flags, const char *helpString)
    : ConCommandBase(name, helpString, flags), m_pszDefaultValue(defaultValue)
{
}

bool ConVar::IsCommand() const
{
    return false;
}

// Values are never set from outside, so the value is always the default.
const char *ConVar::GetString() const
{
    return m_pszDefaultValue ? m_pszDefaultValue : "";
}

const char *ConVar::GetDefault() const
{
    return GetString();
}

void ConCommandBaseMgr::OneTimeInit(IConCommandBaseAccessor *accessor)
{
    ConCommandBase::s_pAccessor = accessor;
    if (!accessor)
        return;
    for (ConCommandBase *object = ConCommandBase::s_pConCommandBases; object; object = object->m_pNext)
    {
        if (object->m_bRegistered)
            continue;
        // Registered whatever the answer: a refused object is not offered again.
        object->m_bRegistered = true;
        accessor->RegisterConCommandBase(object);
    }
}
