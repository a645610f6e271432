// The opening of every console handler: the issuing player, once it has passed the
// command's access test. Null when there is no valid issuer (nothing printed) or when the
// issuer was refused (the refusal printed once).
#pragma once

struct edict_t;

// For commands open to every configured user, whatever the entry's letters.
edict_t *IssuerIfUser();
// For commands that ask for letters: passes when the entry holds one of `requiredLetters`
// (AccessLetter bits).
edict_t *IssuerWithLetters(int requiredLetters);
