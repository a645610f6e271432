// What others write straight into an entity's fields, as the game finds it. The game keeps a
// copy of every field its data description map describes, taken whenever its own work on the
// entity is done; a field found otherwise later was written from outside, and goes into the
// entity's call record as "write NAME=VALUE" (the value where its type has a plain text form),
// before the next call on the entity is recorded; the fields written between two looks are
// listed in the order of their places in the entity, whatever order they were written in.
//
// The game looks when a call from outside reaches the entity, when its frame begins and when
// the entity is described. Its own work is the frame, the engine's calls into it and its
// direct controls (GameWork: every entity is looked at before, and its copy taken after), and
// a call from outside on one entity (OwnWork, from NoteCall: that entity alone). What a call
// from outside writes into another entity is that caller's doing, and is recorded as such.
#pragma once

class CBaseEntity;

// Records the fields written since the game last took the entity's copy, then takes it again.
// An entity the game has never looked at has nothing to compare: its first copy is taken.
void NoteOutsideWrites(CBaseEntity *entity);

// The library shuts down: what the game worked out about its classes goes. An entity looked at
// later has it worked out again.
void ForgetWatchedClasses();

class [[nodiscard]] GameWork
{
public:
    GameWork();
    ~GameWork();
    GameWork(const GameWork &) = delete;
    GameWork &operator=(const GameWork &) = delete;
};

// The game's own work on one entity: the writes before it are recorded, and what it writes
// itself settles with it. A removal is one, though no call from outside asked for it by name.
class [[nodiscard]] EntityWork
{
public:
    explicit EntityWork(CBaseEntity *entity);
    ~EntityWork();
    EntityWork(const EntityWork &) = delete;
    EntityWork &operator=(const EntityWork &) = delete;

private:
    CBaseEntity *m_entity; // null inside a GameWork, which takes every copy itself
};

// Made by CBaseEntity::NoteCall: the writes before the call are recorded, then the call.
class [[nodiscard]] OwnWork
{
public:
    OwnWork(CBaseEntity *entity, const char *name, const char *detail);

private:
    EntityWork m_work;
};
