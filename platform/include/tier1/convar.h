// Console commands and variables as the engine's console sees them. Every module carries its
// own copy of this code: each object links itself into its module's list when it is built,
// and ConCommandBaseMgr::OneTimeInit later offers the list to an accessor, which hands each
// object on to the engine (through the host, for a plug-in). The engine then relinks the
// objects into its own chain through the same `m_pNext` field and reads the fields below
// directly, so every member stays where the engine's compiler puts it.
// Threading: built during static initialisation, used on the server's main thread.
#pragma once

#include "table_destructor.h"

// Flag bits: where an object comes from, then how a variable behaves.
#define FCVAR_NONE 0
#define FCVAR_UNREGISTERED (1 << 0) // kept out of its module's list, so never offered
#define FCVAR_LAUNCHER (1 << 1)
#define FCVAR_GAMEDLL (1 << 2)
#define FCVAR_CLIENTDLL (1 << 3)
#define FCVAR_MATERIAL_SYSTEM (1 << 4)
#define FCVAR_DATACACHE (1 << 19)
#define FCVAR_STUDIORENDER (1 << 15)
#define FCVAR_FILESYSTEM (1 << 21)
#define FCVAR_PLUGIN (1 << 18)
#define FCVAR_TOOLSYSTEM (1 << 20)
#define FCVAR_SOUNDSYSTEM (1 << 23)
#define FCVAR_INPUTSYSTEM (1 << 25)
#define FCVAR_NETWORKSYSTEM (1 << 26)
#define FCVAR_VPHYSICS (1 << 27)
// Any system but the engine's own.
#define FCVAR_NON_ENGINE                                                                                              \
    (FCVAR_LAUNCHER | FCVAR_GAMEDLL | FCVAR_CLIENTDLL | FCVAR_MATERIAL_SYSTEM | FCVAR_DATACACHE | FCVAR_STUDIORENDER | \
     FCVAR_FILESYSTEM | FCVAR_PLUGIN | FCVAR_TOOLSYSTEM | FCVAR_SOUNDSYSTEM | FCVAR_INPUTSYSTEM |                      \
     FCVAR_NETWORKSYSTEM | FCVAR_VPHYSICS)

#define FCVAR_PROTECTED (1 << 5)
#define FCVAR_SPONLY (1 << 6)
#define FCVAR_ARCHIVE (1 << 7)
#define FCVAR_NOTIFY (1 << 8)
#define FCVAR_USERINFO (1 << 9)
#define FCVAR_CHEAT (1 << 14)
#define FCVAR_PRINTABLEONLY (1 << 10)
#define FCVAR_UNLOGGED (1 << 11)
#define FCVAR_NEVER_AS_STRING (1 << 12) // the value is kept as a number only
#define FCVAR_REPLICATED (1 << 13)
#define FCVAR_DEMO (1 << 16)
#define FCVAR_DONTRECORD (1 << 17)
#define FCVAR_NOT_CONNECTED (1 << 22)
#define FCVAR_ARCHIVE_XBOX (1 << 24)

class ConVar;
class ConCommand;
class ConCommandBase;

// Receives each console object when its module's objects are registered.
class IConCommandBaseAccessor
{
public:
    virtual bool RegisterConCommandBase(ConCommandBase *pVar) = 0;
};

class ConCommandBaseMgr
{
public:
    // Installs `pAccessor` and offers it every object of the module's list not yet
    // registered; each counts as registered afterwards, whatever the accessor answered.
    static void OneTimeInit(IConCommandBaseAccessor *pAccessor);
};

// After a variable's value changed; `pOldString` is the value before.
typedef void (*FnChangeCallback)(ConVar *var, const char *pOldString);
// A command's handler: it asks the engine for the command's arguments.
typedef void (*FnCommandCallback)(void);

#define COMMAND_COMPLETION_MAXITEMS 64
#define COMMAND_COMPLETION_ITEM_LENGTH 64

// Fills up to COMMAND_COMPLETION_MAXITEMS completions of `partial`; returns how many.
typedef int (*FnCommandCompletionCallback)(const char *partial,
                                           char commands[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH]);

class ConCommandBase
{
    friend class ConCommandBaseMgr;
    friend class CCvar;
    friend class ConVar;
    friend class ConCommand;

public:
    // For the derived classes, whose own Create fills the object.
    ConCommandBase(void);
    ConCommandBase(const char *pName, const char *pHelpString = 0, int flags = 0);
    TABLE_DESTRUCTOR(ConCommandBase);

    virtual bool IsCommand(void) const;
    virtual bool IsBitSet(int flag) const;
    virtual void AddFlags(int flags);
    virtual const char *GetName(void) const;
    virtual const char *GetHelpText(void) const;

    // The next object of whichever list holds this one: the module's, then the engine's.
    const ConCommandBase *GetNext(void) const { return m_pNext; }
    void SetNext(ConCommandBase *next) { m_pNext = next; }

    virtual bool IsRegistered(void) const;

    // The module's list, most recently built first.
    static const ConCommandBase *GetCommands(void) { return s_pConCommandBases; }

protected:
    // Fills the fields, links the object into the module's list unless it is flagged
    // FCVAR_UNREGISTERED, and registers it at once when an accessor is already installed.
    virtual void Create(const char *pName, const char *pHelpString = 0, int flags = 0);
    // Offers the object to the installed accessor, once.
    virtual void Init();

    ConCommandBase *m_pNext;

private:
    bool m_bRegistered;
    const char *m_pszName;
    const char *m_pszHelpString;
    int m_nFlags;

protected:
    static ConCommandBase *s_pConCommandBases;
    static IConCommandBaseAccessor *s_pAccessor;
};

// Each kind adds a Create of its own, after the base's in the table; it hides the base's on
// purpose, so that a constructor's call reaches its own kind's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

class ConCommand : public ConCommandBase
{
    friend class ConCommandBaseMgr;
    friend class CCvar;

public:
    typedef ConCommandBase BaseClass;

    ConCommand(const char *pName, FnCommandCallback callback, const char *pHelpString = 0, int flags = 0,
               FnCommandCompletionCallback completionFunc = 0);
    TABLE_DESTRUCTOR_OVERRIDE(ConCommand);

    bool IsCommand(void) const override;

    virtual int AutoCompleteSuggest(const char *partial,
                                    char commands[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH]);
    virtual bool CanAutoComplete(void);
    // Runs the handler; the engine calls it with the command's arguments in place.
    virtual void Dispatch(void);

private:
    virtual void Create(const char *pName, FnCommandCallback callback, const char *pHelpString = 0, int flags = 0,
                        FnCommandCompletionCallback completionFunc = 0);

    FnCommandCallback m_fnCommandCallback;
    FnCommandCompletionCallback m_fnCompletionCallback;
    bool m_bHasCompletionCallback;
};

class ConVar : public ConCommandBase
{
    friend class ConCommandBaseMgr;
    friend class CCvar;

public:
    typedef ConCommandBase BaseClass;

    ConVar(const char *pName, const char *pDefaultValue, int flags = 0);
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString);
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, bool bMin, float fMin,
           bool bMax, float fMax);
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, FnChangeCallback callback);
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString, bool bMin, float fMin,
           bool bMax, float fMax, FnChangeCallback callback);
    TABLE_DESTRUCTOR_OVERRIDE(ConVar);

    // A variable answers for its parent, the first of its name (itself when it is alone).
    bool IsBitSet(int flag) const override;
    const char *GetHelpText(void) const override;
    bool IsRegistered(void) const override;
    const char *GetName(void) const override;
    void AddFlags(int flags) override;
    bool IsCommand(void) const override;

    // Installs the variable's own change callback and calls it once with the current value.
    void InstallChangeCallback(FnChangeCallback callback);

    // Read through the parent, as the engine reads them.
    float GetFloat(void) const { return m_pParent->m_fValue; }
    int GetInt(void) const { return m_pParent->m_nValue; }
    bool GetBool() const { return GetInt() != 0; }
    const char *GetString(void) const
    {
        if (m_nFlags & FCVAR_NEVER_AS_STRING)
            return "FCVAR_NEVER_AS_STRING";
        return m_pParent->m_pszString ? m_pParent->m_pszString : "";
    }

    // Set the parent's value; the engine calls them through the table. Microsoft's compiler
    // lays the three out in the reverse order of their declaration.
#if defined(_WIN32)
    virtual void SetValue(int value);
    virtual void SetValue(float value);
    virtual void SetValue(const char *value);
#else
    virtual void SetValue(const char *value);
    virtual void SetValue(float value);
    virtual void SetValue(int value);
#endif

    // Back to the default value.
    void Revert(void);
    // Whether a bound is set; the bound in the argument.
    bool GetMin(float &minVal) const;
    bool GetMax(float &maxVal) const;
    const char *GetDefault(void) const;

private:
    // Only the parent's value is ever set: these run on the parent.
    virtual void InternalSetValue(const char *value);
    virtual void InternalSetFloatValue(float fNewValue);
    virtual void InternalSetIntValue(int nValue);
    // Moves `value` within the bounds; true when it had to.
    virtual bool ClampValue(float &value);
    // Stores the new text, then tells the variable's callback and the engine's global one.
    virtual void ChangeStringValue(const char *tempVal);
    virtual void Create(const char *pName, const char *pDefaultValue, int flags = 0, const char *pHelpString = 0,
                        bool bMin = false, float fMin = 0.0, bool bMax = false, float fMax = false,
                        FnChangeCallback callback = 0);
    void Init() override;

    ConVar *m_pParent;
    const char *m_pszDefaultValue;
    char *m_pszString; // owned; m_StringLength bytes
    int m_StringLength;
    float m_fValue;
    int m_nValue;
    bool m_bHasMin;
    float m_fMinVal;
    bool m_bHasMax;
    float m_fMaxVal;
    FnChangeCallback m_fnChangeCallback;
};

#pragma GCC diagnostic pop
