// The virtual-table slots of the game's entity methods that plug-ins call, per build.
#pragma once

struct EntitySlots
{
    int getDataDescMap, eyePosition, eyeAngles, teleport, keyValue, setModel, createVPhysics, activate, spawn;
    // Plug-ins call these four in the Linux build only; the Windows build has them where its
    // declarations put them.
    int getName, weaponGetSlot, weaponDrop, weaponDelete;
};

#if defined(_WIN32)
const EntitySlots kSlots = {13, 117, 118, 98, 31, 25, 139, 32, 23, 282, 224, 219, 306};
#else
const EntitySlots kSlots = {14, 118, 119, 99, 30, 26, 140, 33, 24, 283, 225, 220, 307};
#endif
