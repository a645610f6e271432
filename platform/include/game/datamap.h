// Data description maps: each entity class's table of named fields and their offsets.
#pragma once

enum fieldtype_t
{
    FIELD_VOID = 0, // no data: a placeholder entry
    FIELD_FLOAT,
    FIELD_INTEGER,
    FIELD_BOOLEAN,
    FIELD_CHARACTER,
    FIELD_SHORT,
    FIELD_VECTOR,
    FIELD_STRING,
    FIELD_EHANDLE,
    FIELD_CLASSPTR,
    FIELD_EMBEDDED = 10, // a member object described by its own map (`td`)
    FIELD_TIME,
    FIELD_MODELNAME,
    FIELD_POINTER
};

// Index into typedescription_t::fieldOffset; a field has this one kind of offset.
enum
{
    TD_OFFSET_NORMAL = 0
};

struct datamap_t;

struct typedescription_t
{
    fieldtype_t fieldType;
    const char *fieldName;
    int fieldOffset[TD_OFFSET_NORMAL + 1]; // bytes from the start of the described object
    unsigned short elementCount;           // more than 1 for an array member
    datamap_t *td;                         // FIELD_EMBEDDED: the member's own map
};

struct datamap_t
{
    typedescription_t *dataDesc;
    int dataNumFields;
    const char *className;
    datamap_t *baseMap; // the base class's map, or null
};
