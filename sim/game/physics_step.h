// One step of the game's simple, deterministic physics, run every server frame:
// - an entity with a physics object moves while the object's motion is enabled: gravity when
//   enabled, drag when enabled, its velocity integrated into its origin;
// - an entity without one moves by its move type (walking and falling kinds feel gravity,
//   scaled by the entity's gravity factor; flying kinds do not; the rest stay put);
// - a floor at z = 0 stops anything falling through it;
// - carried weapons go where their carriers went.
#pragma once

constexpr float kWorldGravity = 600.0f; // units per second squared
constexpr float kDragPerSecond = 1.0f; // the share of velocity drag takes away per second

void RunPhysicsStep(float seconds);
