// A networkable part for edicts a test builds itself: it answers what the plug-in reads of one
// (the class name, the handle entity) and fails the test on any other entry of its table.
#pragma once

#include <gtest/gtest.h>

#include "engine/edict.h"

class FakeNetworkable : public IServerNetworkable
{
public:
    explicit FakeNetworkable(const char *className, IHandleEntity *handleEntity = nullptr)
        : className_(className), handleEntity_(handleEntity)
    {
    }

    IHandleEntity *GetEntityHandle() override { return handleEntity_; }
    const char *GetClassName() const override { return className_; }

    ServerClass *GetServerClass() override { return Unexpected<ServerClass *>("GetServerClass"); }
    int GetEFlags() const override { return Unexpected<int>("GetEFlags"); }
    void AddEFlags(int) override { Unexpected<int>("AddEFlags"); }
    edict_t *GetEdict() const override { return Unexpected<edict_t *>("GetEdict"); }
    void Release() override { Unexpected<int>("Release"); }
    int AreaNum() const override { return Unexpected<int>("AreaNum"); }
    CBaseNetworkable *GetBaseNetworkable() override { return Unexpected<CBaseNetworkable *>("GetBaseNetworkable"); }
    CBaseEntity *GetBaseEntity() override { return Unexpected<CBaseEntity *>("GetBaseEntity"); }
    PVSInfo_t *GetPVSInfo() override { return Unexpected<PVSInfo_t *>("GetPVSInfo"); }

private:
    template <typename T>
    static T Unexpected(const char *method)
    {
        ADD_FAILURE() << "IServerNetworkable::" << method << " was called";
        return T();
    }

    const char *className_;
    IHandleEntity *handleEntity_;
};
