#if !defined(_WIN32)

// The two functions plug-ins look up by symbol: ordinary C++ functions, exported under their
// mangled names.
#include "entities/base_entity.h"
#include "entities/entity_factory.h"

CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex)
{
    if (forceEdictIndex == -1)
        return CreateEntityOnFreeEdict(className);
    return CreateEntityOnEdictIndex(className, forceEdictIndex);
}

void UTIL_Remove(CBaseEntity *entity)
{
    if (entity)
        RemoveNetworkedEntity(&entity->m_network);
}

#endif
