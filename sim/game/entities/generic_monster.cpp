/*
 * Gives the scripted creature its data map, its starting state and its physics object. The map
 * chains to the combat character's, so a search that starts here reaches the inherited fields too.
 */
#include "entities/generic_monster.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_INTEGER, GenericMonster, m_NPCState),
};
} // namespace

datamap_t GenericMonster::s_DataMap = DATA_MAP(s_fields, "GenericMonster", &CBaseCombatCharacter::s_DataMap);

GenericMonster::GenericMonster() : m_NPCState(NPC_STATE_NONE)
{
    m_pDataMap = &s_DataMap;
}

GenericMonster *ToGenericMonster(CBaseEntity *entity)
{
    return dynamic_cast<GenericMonster *>(entity);
}

datamap_t *GenericMonster::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

bool GenericMonster::CreateVPhysics()
{
    // Held to the end of the scope, so that what InitPhysicsObject changes on the entity counts as
    // the game's own work.
    const OwnWork work = NoteCall("CreateVPhysics");
    InitPhysicsObject(kMass);
    return true;
}
