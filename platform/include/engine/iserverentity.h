// A full server-side entity as the engine sees one: its unknown part and its model.
#pragma once

#include "engine/iserverunknown.h"
#include "string_t.h"

class IServerEntity : public IServerUnknown
{
public:
    virtual int GetModelIndex() const = 0;
#if defined(_WIN32)
    // Microsoft's compiler returns string_t, a class with a protected member, through the
    // address it is given after `this`.
    virtual string_t *GetModelName(string_t *result) const = 0;
#else
    virtual string_t GetModelName() const = 0;
#endif
    virtual void SetModelIndex(int index) = 0;
};
