// Data description maps: each entity class's table of named fields and their offsets.
#pragma once

class CBaseEntity;
class ISaveRestoreOps;
struct inputdata_t;

enum fieldtype_t
{
    FIELD_VOID = 0, // no data: a placeholder entry
    FIELD_FLOAT,
    FIELD_STRING, // a pooled string
    FIELD_VECTOR, // a Vector or a QAngle
    FIELD_QUATERNION,
    FIELD_INTEGER,
    FIELD_BOOLEAN,
    FIELD_SHORT,
    FIELD_CHARACTER, // one byte
    FIELD_COLOR32,   // four bytes: red, green, blue, alpha
    FIELD_EMBEDDED,  // a member object described by its own map (`td`)
    FIELD_CUSTOM,    // read and written by the entry's own operations
    FIELD_CLASSPTR,  // a CBaseEntity pointer
    FIELD_EHANDLE,   // an entity handle
    FIELD_EDICT,     // an edict pointer
    FIELD_POSITION_VECTOR,
    FIELD_TIME, // server time in seconds
    FIELD_TICK,
    FIELD_MODELNAME, // a pooled model path
    FIELD_SOUNDNAME,
    FIELD_INPUT,
    FIELD_FUNCTION,
    FIELD_VMATRIX,
    FIELD_VMATRIX_WORLDSPACE,
    FIELD_MATRIX3X4_WORLDSPACE,
    FIELD_INTERVAL,
    FIELD_MODELINDEX,
    FIELD_MATERIALINDEX,
    FIELD_TYPECOUNT
};

// Index into typedescription_t::fieldOffset.
enum
{
    TD_OFFSET_NORMAL = 0, // from the start of the described object
    TD_OFFSET_PACKED = 1, // in the packed form the game saves
    TD_OFFSET_COUNT,
};

// An input's handler. Microsoft's compiler gives a member pointer of a class declared with
// single inheritance, as the game declares CBaseEntity, just the code address: 4 bytes where
// GCC gives 8.
#if defined(_WIN32)
typedef void *inputfunc_t;
#else
typedef void (CBaseEntity::*inputfunc_t)(inputdata_t &data);
#endif

struct datamap_t;

struct typedescription_t
{
    fieldtype_t fieldType;
    const char *fieldName;
    int fieldOffset[TD_OFFSET_COUNT];
    short fieldSize; // elements: more than 1 for an array member
    short flags;
    const char *externalName; // the key a map's entity text gives it, if any
    ISaveRestoreOps *pSaveRestoreOps;
    inputfunc_t inputFunc;
    datamap_t *td; // FIELD_EMBEDDED: the member's own map
    int fieldSizeInBytes;
    typedescription_t *override_field;
    int override_count;
    float fieldTolerance;
};

struct datamap_t
{
    typedescription_t *dataDesc;
    int dataNumFields;
    const char *dataClassName;
    datamap_t *baseMap; // the base class's map, or null
    bool chains_validated;
    bool packed_offsets_computed;
    int packed_size;
};
