// Who receives a user message; the engine asks while it dispatches the message.
#pragma once

#include "table_destructor.h"

class IRecipientFilter
{
public:
    TABLE_DESTRUCTOR(IRecipientFilter) {}
    virtual bool IsReliable() const = 0;
    virtual bool IsInitMessage() const = 0;
    virtual int GetRecipientCount() const = 0;
    // Client index of recipient `slot`, or -1 when there is none.
    virtual int GetRecipientIndex(int slot) const = 0;
};
