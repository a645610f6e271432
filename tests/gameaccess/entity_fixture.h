// The linked plug-in's server on a map with a prop and a vehicle, and the game's own view of
// an entity to check what the access layer did. Clients a test connects leave when it ends.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include "gameaccess/vfuncs.h"
#include "linked_plugin_fixture.h"

class EntityAccessTest : public LinkedPluginTest
{
protected:
    void SetUp() override
    {
        LinkedPluginTest::SetUp();
        if (server().engine().MapName() != "access_layer")
            Exec("map access_layer");
        ASSERT_EQ("access_layer", server().engine().MapName());
    }

    void TearDown() override
    {
        for (const std::string &name : connected_)
            Exec("disconnect " + name);
        connected_.clear();
    }

    edict_t *Connect(const std::string &name)
    {
        Exec("connect " + name + " STEAM_0:1:" + std::to_string(1000 + connected_.size()));
        connected_.push_back(name);
        return server().engine().Edict(server().engine().ClientIndex(name));
    }

    void Disconnect(const std::string &name)
    {
        Exec("disconnect " + name);
        for (size_t i = 0; i < connected_.size(); ++i)
            if (connected_[i] == name)
                connected_.erase(connected_.begin() + static_cast<long>(i));
    }

    // The first edict in use whose entity has that class; null when there is none.
    edict_t *Find(const char *className)
    {
        for (int i = 0; i < MAX_EDICTS; ++i)
        {
            edict_t *edict = server().engine().Edict(i);
            if (edict && !edict->IsFree() && strcmp(edict->GetClassName(), className) == 0)
                return edict;
        }
        return nullptr;
    }

    CBaseEntity *FindEntity(const char *className) { return VFuncs::EntityOfEdict(Find(className)); }

    SimEntityInfo Describe(edict_t *edict)
    {
        SimEntityInfo info = {};
        EXPECT_TRUE(server().engine().Game()->DescribeEntity(edict, &info));
        return info;
    }
    SimEntityInfo Describe(CBaseEntity *entity) { return Describe(VFuncs::EdictOfEntity(entity)); }

    // A field the game does not report, read where the entity's own map places it.
    template <typename T>
    static T FieldOf(CBaseEntity *entity, const char *name)
    {
        const int offset = VFuncs::UTIL_FindOffsetDMap(VFuncs::GetDataDescMap(entity), name);
        EXPECT_NE(0, offset) << name;
        T value{};
        if (offset)
            memcpy(&value, reinterpret_cast<const char *>(entity) + offset, sizeof value);
        return value;
    }

private:
    std::vector<std::string> connected_;
};
