// One step of the game's simple, deterministic physics, run every server frame:
// - an entity with a physics object moves while the object's motion is enabled: gravity when
//   enabled, drag when enabled, its velocity integrated into its origin;
// - an entity without one moves only with MOVETYPE_GROUNDED (players): by its velocity, falling
//   by the entity's gravity factor; any other move type stays put;
// - the world's floor and walls (traced through the engine) stop what moves into them, and a
//   body keeps the part of its velocity along the surface it met;
// - carried weapons go where their carriers went.
#pragma once

constexpr float kWorldGravity = 600.0f; // units per second squared
constexpr float kDragPerSecond = 1.0f; // the share of velocity drag takes away per second

void RunPhysicsStep(float seconds);
