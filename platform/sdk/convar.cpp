// Console objects of one module: the module's list, built during static initialisation and
// handed to the engine's console object by object once an accessor is installed; and the
// values of console variables, which the engine sets through their tables.
#include "tier1/convar.h"

#include <stdlib.h>
#include <string.h>

#include "engine/icvar.h"
#include "tier0/dbg.h"
#include "tier1/strtools.h"

ConCommandBase *ConCommandBase::s_pConCommandBases = nullptr;
IConCommandBaseAccessor *ConCommandBase::s_pAccessor = nullptr;

namespace
{
// What a missing help text or default value reads as.
char g_emptyText[] = "";

// Room for any float printed with "%f" or int with "%d".
const int kNumberTextSize = 64;

int NoCompletions(const char *, char[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH])
{
    return 0;
}
} // namespace

void ConCommandBaseMgr::OneTimeInit(IConCommandBaseAccessor *pAccessor)
{
    ConCommandBase::s_pAccessor = pAccessor;
    ConCommandBase *object = ConCommandBase::s_pConCommandBases;
    while (object)
    {
        // The accessor hands the object on, and whoever takes it relinks it through the very
        // field this walk follows: read the next one before.
        ConCommandBase *next = object->m_pNext;
        object->Init();
        object = next;
    }
}

ConCommandBase::ConCommandBase(void)
    : m_pNext(nullptr), m_bRegistered(false), m_pszName(nullptr), m_pszHelpString(nullptr), m_nFlags(0)
{
}

ConCommandBase::ConCommandBase(const char *pName, const char *pHelpString, int flags)
{
    Create(pName, pHelpString, flags);
}

// The objects belong to the module's list and, once registered, to the engine's chain, which
// the host rewrites when the module goes: nothing to unlink here.
ConCommandBase::~ConCommandBase() {}

bool ConCommandBase::IsCommand(void) const
{
    return true;
}

bool ConCommandBase::IsBitSet(int flag) const
{
    return (m_nFlags & flag) != 0;
}

void ConCommandBase::AddFlags(int flags)
{
    m_nFlags |= flags;
}

const char *ConCommandBase::GetName(void) const
{
    return m_pszName;
}

const char *ConCommandBase::GetHelpText(void) const
{
    return m_pszHelpString;
}

bool ConCommandBase::IsRegistered(void) const
{
    return m_bRegistered;
}

void ConCommandBase::Create(const char *pName, const char *pHelpString, int flags)
{
    m_bRegistered = false;
    m_pszName = pName;
    m_pszHelpString = pHelpString ? pHelpString : g_emptyText;
    m_nFlags = flags;
    if (m_nFlags & FCVAR_UNREGISTERED)
    {
        m_pNext = nullptr;
    }
    else
    {
        m_pNext = s_pConCommandBases;
        s_pConCommandBases = this;
    }
    // An object built after the accessor was installed (not a static one) goes to the console
    // at once.
    if (s_pAccessor)
        Init();
}

void ConCommandBase::Init()
{
    if (!s_pAccessor || m_bRegistered)
        return;
    s_pAccessor->RegisterConCommandBase(this);
    // Whatever the answer: a refused object is not offered again.
    m_bRegistered = true;
}

ConCommand::ConCommand(const char *pName, FnCommandCallback callback, const char *pHelpString, int flags,
                       FnCommandCompletionCallback completionFunc)
{
    Create(pName, callback, pHelpString, flags, completionFunc);
}

ConCommand::~ConCommand() {}

bool ConCommand::IsCommand(void) const
{
    return true;
}

int ConCommand::AutoCompleteSuggest(const char *partial,
                                    char commands[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH])
{
    return m_fnCompletionCallback ? m_fnCompletionCallback(partial, commands) : 0;
}

bool ConCommand::CanAutoComplete(void)
{
    return m_bHasCompletionCallback;
}

void ConCommand::Dispatch(void)
{
    if (m_fnCommandCallback)
        m_fnCommandCallback();
}

void ConCommand::Create(const char *pName, FnCommandCallback callback, const char *pHelpString, int flags,
                        FnCommandCompletionCallback completionFunc)
{
    m_fnCommandCallback = callback;
    m_bHasCompletionCallback = completionFunc != nullptr;
    m_fnCompletionCallback = completionFunc ? completionFunc : NoCompletions;
    BaseClass::Create(pName, pHelpString, flags);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags)
{
    Create(pName, pDefaultValue, flags);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString)
{
    Create(pName, pDefaultValue, flags, pHelpString);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, bool bMin, float fMin,
               bool bMax, float fMax)
{
    Create(pName, pDefaultValue, flags, pHelpString, bMin, fMin, bMax, fMax);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString,
               FnChangeCallback callback)
{
    Create(pName, pDefaultValue, flags, pHelpString, false, 0.0f, false, 0.0f, callback);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, bool bMin, float fMin,
               bool bMax, float fMax, FnChangeCallback callback)
{
    Create(pName, pDefaultValue, flags, pHelpString, bMin, fMin, bMax, fMax, callback);
}

ConVar::~ConVar()
{
    delete[] m_pszString;
    m_pszString = nullptr;
}

void ConVar::InstallChangeCallback(FnChangeCallback callback)
{
    m_fnChangeCallback = callback;
    if (m_fnChangeCallback)
        m_fnChangeCallback(this, m_pszString);
}

bool ConVar::IsBitSet(int flag) const
{
    return (m_pParent->m_nFlags & flag) != 0;
}

const char *ConVar::GetHelpText(void) const
{
    return m_pParent->m_pszHelpString;
}

bool ConVar::IsRegistered(void) const
{
    return m_pParent->m_bRegistered;
}

const char *ConVar::GetName(void) const
{
    return m_pParent->m_pszName;
}

void ConVar::AddFlags(int flags)
{
    m_pParent->m_nFlags |= flags;
}

bool ConVar::IsCommand(void) const
{
    return false;
}

void ConVar::SetValue(const char *value)
{
    m_pParent->InternalSetValue(value);
}

void ConVar::SetValue(float value)
{
    m_pParent->InternalSetFloatValue(value);
}

void ConVar::SetValue(int value)
{
    m_pParent->InternalSetIntValue(value);
}

void ConVar::Revert(void)
{
    m_pParent->SetValue(m_pParent->m_pszDefaultValue);
}

bool ConVar::GetMin(float &minVal) const
{
    minVal = m_pParent->m_fMinVal;
    return m_pParent->m_bHasMin;
}

bool ConVar::GetMax(float &maxVal) const
{
    maxVal = m_pParent->m_fMaxVal;
    return m_pParent->m_bHasMax;
}

const char *ConVar::GetDefault(void) const
{
    return m_pParent->m_pszDefaultValue;
}

void ConVar::InternalSetValue(const char *value)
{
    if (!value)
    {
        Warning("ConVar %s: no value given; it keeps \"%s\"\n", m_pszName ? m_pszName : "", m_pszString);
        return;
    }
    float number = static_cast<float>(atof(value));
    char clamped[kNumberTextSize];
    const char *text = value;
    // A value outside the bounds is stored as the bound, and its text says so.
    if (ClampValue(number))
    {
        V_snprintf(clamped, sizeof(clamped), "%f", number);
        text = clamped;
    }
    m_fValue = number;
    m_nValue = static_cast<int>(m_fValue);
    if (!(m_nFlags & FCVAR_NEVER_AS_STRING))
        ChangeStringValue(text);
}

void ConVar::InternalSetFloatValue(float fNewValue)
{
    if (fNewValue == m_fValue)
        return;
    ClampValue(fNewValue);
    m_fValue = fNewValue;
    m_nValue = static_cast<int>(m_fValue);
    if (!(m_nFlags & FCVAR_NEVER_AS_STRING))
    {
        char text[kNumberTextSize];
        V_snprintf(text, sizeof(text), "%f", m_fValue);
        ChangeStringValue(text);
    }
}

void ConVar::InternalSetIntValue(int nValue)
{
    if (nValue == m_nValue)
        return;
    float number = static_cast<float>(nValue);
    if (ClampValue(number))
        nValue = static_cast<int>(number);
    m_fValue = number;
    m_nValue = nValue;
    if (!(m_nFlags & FCVAR_NEVER_AS_STRING))
    {
        char text[kNumberTextSize];
        V_snprintf(text, sizeof(text), "%d", m_nValue);
        ChangeStringValue(text);
    }
}

bool ConVar::ClampValue(float &value)
{
    if (m_bHasMin && value < m_fMinVal)
    {
        value = m_fMinVal;
        return true;
    }
    if (m_bHasMax && value > m_fMaxVal)
    {
        value = m_fMaxVal;
        return true;
    }
    return false;
}

void ConVar::ChangeStringValue(const char *tempVal)
{
    // The old text stays intact until both callbacks have seen it.
    const int length = static_cast<int>(strlen(tempVal)) + 1;
    char *previous = m_pszString;
    m_pszString = new char[length];
    m_StringLength = length;
    memcpy(m_pszString, tempVal, static_cast<size_t>(length));

    if (m_fnChangeCallback)
        m_fnChangeCallback(this, previous);
    // The engine's support library hands out the engine's console; before a module has it,
    // nobody is listening.
    if (ICvar *console = GetCVarIF())
        console->CallGlobalChangeCallback(this, previous);
    delete[] previous;
}

void ConVar::Create(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, bool bMin,
                    float fMin, bool bMax, float fMax, FnChangeCallback callback)
{
    m_pParent = this;
    m_pszDefaultValue = pDefaultValue ? pDefaultValue : g_emptyText;
    m_StringLength = static_cast<int>(strlen(m_pszDefaultValue)) + 1;
    m_pszString = new char[m_StringLength];
    memcpy(m_pszString, m_pszDefaultValue, static_cast<size_t>(m_StringLength));
    m_bHasMin = bMin;
    m_fMinVal = fMin;
    m_bHasMax = bMax;
    m_fMaxVal = fMax;
    m_fnChangeCallback = callback;
    m_fValue = static_cast<float>(atof(m_pszString));
    m_nValue = static_cast<int>(m_fValue);
    BaseClass::Create(pName, pHelpString, flags);
}

void ConVar::Init()
{
    BaseClass::Init();
}
