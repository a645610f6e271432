#include "entities/field_watch.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "entities/base_entity.h"
#include "entities/entity_list.h"
#include "tier1/strtools.h"

namespace
{
int g_gameWorkDepth; // GameWork scopes open now

// The described field's value in words, after "NAME=": floats and vectors as numbers, whole
// numbers of the field's own width, and nothing for text and pointers.
void DescribeValue(const typedescription_t &field, const unsigned char *data, char *out, int size)
{
    out[0] = '\0';
    switch (field.fieldType)
    {
    case FIELD_FLOAT:
    case FIELD_TIME:
    {
        float value;
        memcpy(&value, data, sizeof(value));
        V_snprintf(out, size, "=%g", value);
        break;
    }
    case FIELD_VECTOR:
    case FIELD_POSITION_VECTOR:
    {
        float xyz[3];
        memcpy(xyz, data, sizeof(xyz));
        V_snprintf(out, size, "=(%g %g %g)", xyz[0], xyz[1], xyz[2]);
        break;
    }
    case FIELD_INTEGER:
    case FIELD_EHANDLE:
    case FIELD_COLOR32:
    case FIELD_TICK:
    case FIELD_MODELINDEX:
    case FIELD_MATERIALINDEX:
    case FIELD_SHORT:
    case FIELD_CHARACTER:
    case FIELD_BOOLEAN:
    {
        unsigned value = 0;
        const int width = field.fieldSizeInBytes < 4 ? field.fieldSizeInBytes : 4;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | data[i];
        V_snprintf(out, size, "=%u", value);
        break;
    }
    default:
        break;
    }
}

// A class's described fields in one list, embedded members' fields at their place in the
// entity, in the order of their offsets; and the stretches of the entity they fill, gaps of
// padding between them included, which the copy holds one after the other. The game's frame
// compares and copies every entity, so it goes stretch by stretch, field by field only where
// a stretch differs. Made once per class, and kept until the library shuts down: no static
// object holds them, since entities may still be removed, and looked at, while the library's
// statics are destroyed.
struct WatchedField
{
    const typedescription_t *field;
    int offset; // in the entity
    int at;     // in the copy
};

struct Stretch
{
    int offset, length, at;
    size_t first, end; // its fields
};

struct WatchedClass
{
    const datamap_t *map;
    std::vector<WatchedField> fields;
    std::vector<Stretch> stretches;
    int bytes; // the copy's size
};

// Padding between two fields is at most this; a wider gap ends a stretch.
const int kMaxGap = 8;

void AddFields(std::vector<WatchedField> &fields, const datamap_t *map, int base)
{
    for (; map; map = map->baseMap)
    {
        for (int i = 0; i < map->dataNumFields; ++i)
        {
            const typedescription_t &field = map->dataDesc[i];
            const int offset = base + field.fieldOffset[TD_OFFSET_NORMAL];
            if (field.fieldType == FIELD_EMBEDDED)
                AddFields(fields, field.td, offset);
            else if (field.fieldType != FIELD_VOID && field.fieldSizeInBytes > 0)
                fields.push_back({&field, offset, 0});
        }
    }
}

std::vector<WatchedClass> *g_classes; // one per entity class, made as they are met

const WatchedClass &Watched(const datamap_t *map)
{
    if (!g_classes)
        g_classes = new std::vector<WatchedClass>();
    std::vector<WatchedClass> &classes = *g_classes;
    for (const WatchedClass &watched : classes)
        if (watched.map == map)
            return watched;
    WatchedClass watched{map, {}, {}, 0};
    AddFields(watched.fields, map, 0);
    std::sort(watched.fields.begin(), watched.fields.end(),
              [](const WatchedField &a, const WatchedField &b) { return a.offset < b.offset; });
    for (size_t i = 0; i < watched.fields.size(); ++i)
    {
        WatchedField &f = watched.fields[i];
        const int end = f.offset + f.field->fieldSizeInBytes;
        Stretch *last = watched.stretches.empty() ? nullptr : &watched.stretches.back();
        if (last && f.offset <= last->offset + last->length + kMaxGap)
        {
            if (end > last->offset + last->length)
            {
                watched.bytes += end - (last->offset + last->length);
                last->length = end - last->offset;
            }
            last->end = i + 1;
        }
        else
        {
            watched.stretches.push_back({f.offset, end - f.offset, watched.bytes, i, i + 1});
            watched.bytes += end - f.offset;
            last = &watched.stretches.back();
        }
        f.at = last->at + (f.offset - last->offset);
    }
    classes.push_back(std::move(watched));
    return classes.back();
}

void TakeCopy(CBaseEntity *entity)
{
    const WatchedClass &watched = Watched(entity->m_pDataMap);
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(entity);
    std::vector<unsigned char> &copy = entity->m_settledFields;
    copy.resize(static_cast<size_t>(watched.bytes));
    for (const Stretch &stretch : watched.stretches)
        memcpy(&copy[stretch.at], bytes + stretch.offset, static_cast<size_t>(stretch.length));
}

template <typename Each> void ForEachLiveEntity(Each each)
{
    for (int i = 0; i < MAX_EDICTS; ++i)
        if (CBaseEntity *entity = EntityAt(i))
            each(entity);
    for (int i = 0; CBaseEntity *entity = ServerOnlyEntityAt(i); ++i)
        each(entity);
}
} // namespace

void NoteOutsideWrites(CBaseEntity *entity)
{
    std::vector<unsigned char> &copy = entity->m_settledFields;
    if (copy.empty())
    {
        TakeCopy(entity);
        return;
    }
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(entity);
    const WatchedClass &watched = Watched(entity->m_pDataMap);
    for (const Stretch &stretch : watched.stretches)
    {
        if (memcmp(&copy[stretch.at], bytes + stretch.offset, static_cast<size_t>(stretch.length)) == 0)
            continue;
        for (size_t i = stretch.first; i < stretch.end; ++i)
        {
            const WatchedField &f = watched.fields[i];
            if (memcmp(&copy[f.at], bytes + f.offset, static_cast<size_t>(f.field->fieldSizeInBytes)) == 0)
                continue;
            char value[64];
            DescribeValue(*f.field, bytes + f.offset, value, sizeof(value));
            char entry[CallRecord::kLength];
            V_snprintf(entry, sizeof(entry), "write %s%s", f.field->fieldName, value);
            entity->RecordWrite(entry);
        }
        // Padding included: a gap written too would differ again at every look.
        memcpy(&copy[stretch.at], bytes + stretch.offset, static_cast<size_t>(stretch.length));
    }
}

void ForgetWatchedClasses()
{
    delete g_classes;
    g_classes = nullptr;
}

GameWork::GameWork()
{
    if (g_gameWorkDepth++ == 0)
        ForEachLiveEntity(NoteOutsideWrites);
}

GameWork::~GameWork()
{
    if (--g_gameWorkDepth == 0)
        ForEachLiveEntity(TakeCopy);
}

EntityWork::EntityWork(CBaseEntity *entity) : m_entity(g_gameWorkDepth == 0 ? entity : nullptr)
{
    // A call the entity's own work makes on itself (a class's method calling its base's) is
    // part of that work.
    if (m_entity && m_entity->m_workDepth++ == 0)
        NoteOutsideWrites(m_entity);
}

EntityWork::~EntityWork()
{
    if (m_entity && --m_entity->m_workDepth == 0)
        TakeCopy(m_entity);
}

OwnWork::OwnWork(CBaseEntity *entity, const char *name, const char *detail) : m_work(entity)
{
    entity->RecordCall(name, detail);
}
