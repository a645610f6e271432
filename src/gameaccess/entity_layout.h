// Where the targeted game build keeps what the plug-in reaches without the game's headers:
// the virtual-table slot of each entity method and the offset of the entity's edict pointer.
// The numbers bind that build of the game; each deliverable takes its own column.
#pragma once

struct SlotPair
{
    int linuxSlot;
    int windowsSlot; // kLinuxOnly: the Windows deliverable leaves the method out

    // The slot in the deliverable being built.
    constexpr int Current() const
    {
#if defined(_WIN32)
        return windowsSlot;
#else
        return linuxSlot;
#endif
    }
};

constexpr int kLinuxOnly = -1;

// Slots counted from 0, one pointer each.
namespace EntitySlots
{
//                                        Linux  Windows
constexpr SlotPair GetDataDescMap     = {  14,    13 };
constexpr SlotPair Spawn              = {  24,    23 };
constexpr SlotPair SetModel           = {  26,    25 };
constexpr SlotPair KeyValue           = {  30,    31 }; // the one method placed later on Windows
constexpr SlotPair Activate           = {  33,    32 };
constexpr SlotPair Teleport           = {  99,    98 };
constexpr SlotPair EyePosition        = { 118,   117 };
constexpr SlotPair EyeAngles          = { 119,   118 };
constexpr SlotPair CreateVPhysics     = { 140,   139 };
constexpr SlotPair Weapon_Drop        = { 220,   kLinuxOnly };
constexpr SlotPair Weapon_GetSlot     = { 225,   kLinuxOnly };
constexpr SlotPair GetName            = { 283,   kLinuxOnly };
constexpr SlotPair Delete             = { 307,   kLinuxOnly };
} // namespace EntitySlots

// The edict pointer that the entity's network property holds, in bytes from the entity's
// start.
constexpr int kEdictOffsetLinux = 360;
constexpr int kEdictOffsetWindows = 340;
#if defined(_WIN32)
constexpr int kEntityEdictOffset = kEdictOffsetWindows;
#else
constexpr int kEntityEdictOffset = kEdictOffsetLinux;
#endif
