// The key-value tree: keys, their look-up and their values. The text reader that fills it is
// in keyvalues_load.cpp.
#include "tier1/KeyValues.h"

#include <stdlib.h>
#include <string.h>

#include "keyvalues_storage.h"
#include "tier1/strtools.h"

void *KeyValues::operator new(size_t size) noexcept
{
    return malloc(size);
}

void KeyValues::operator delete(void *block)
{
    free(block);
}

KeyValues::KeyValues(const char *name)
{
    const char *given = name ? name : "";
    const size_t length = strlen(given);
    text_ = static_cast<char *>(malloc(length + 1));
    if (text_)
    {
        memcpy(text_, given, length + 1);
        name_ = text_;
    }
}

KeyValues *KeyValues::FindKey(const char *keyName)
{
    KeyValues *key = this;
    const char *piece = keyName ? keyName : "";
    while (key)
    {
        const char *slash = strchr(piece, '/');
        const int length = static_cast<int>(slash ? slash - piece : strlen(piece));
        if (length > 0)
        {
            KeyValues *child = key->sub_;
            while (child && !(V_strnicmp(child->name_, piece, length) == 0 && child->name_[length] == '\0'))
                child = child->next_;
            key = child;
        }
        if (!slash)
            break;
        piece = slash + 1;
    }
    return key;
}

const char *KeyValues::GetString(const char *keyName, const char *defaultValue)
{
    const KeyValues *key = FindKey(keyName);
    return key ? key->string_ : defaultValue;
}

int KeyValues::GetInt(const char *keyName, int defaultValue)
{
    const KeyValues *key = FindKey(keyName);
    return key ? key->int_ : defaultValue;
}

// Every key below and after this one lives in the storage of the load that made it.
void KeyValues::ReleaseContents()
{
    KeyStorage::Release(storage_);
    storage_ = nullptr;
    sub_ = nullptr;
    next_ = nullptr;
}

void KeyValues::deleteThis()
{
    ReleaseContents();
    free(text_);
    delete this;
}
