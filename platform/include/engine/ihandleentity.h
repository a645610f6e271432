// The root of every entity the engine keeps a handle to.
#pragma once

#include "table_destructor.h"

class CBaseHandle;

class IHandleEntity
{
public:
    TABLE_DESTRUCTOR(IHandleEntity) {}
    virtual void SetRefEHandle(const CBaseHandle &handle) = 0;
    virtual const CBaseHandle &GetRefEHandle() const = 0;
};
