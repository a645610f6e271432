// How the reader grows a KeyValues tree: keys made from the text the file holds, chained in
// file order. Private to the SDK's key-value code.
#pragma once

#include "keyvalues_storage.h"
#include "keyvalues_tokens.h"
#include "tier1/KeyValues.h"

// Keys in order, appended at the end in constant time.
struct KeyChain
{
    KeyValues *first = nullptr;
    KeyValues *last = nullptr;
};

class KeyValuesBuilder
{
public:
    // A key named by the text token `name`, holding a block when `value` is null and otherwise
    // the text token `value`. Made in `storage`; its text stays in the file's text where the
    // tokens ended it there, so the file's text must live as long as `storage`. Null when
    // memory runs out.
    static KeyValues *NewKey(KeyStorage &storage, const Token &name, const Token *value);

    static void Append(KeyChain &chain, KeyValues *key);
    static void Append(KeyChain &chain, const KeyChain &more);
    static void SetSubKeys(KeyValues *block, const KeyChain &keys);

    // `root` takes the place of the chain's first key (its name and contents) and is followed
    // by the rest of the chain; it takes `storage` with them. What `root` held before is
    // released.
    static void Adopt(KeyValues &root, const KeyChain &chain, KeyStorage &storage);
};
