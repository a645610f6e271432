// The game's pooled strings: a pointer into the game's string pool, wrapped so that it is not
// mistaken for a text the holder owns. The episode-one game is built with this strong form.
#pragma once

struct string_t
{
public:
    bool operator!() const { return pszValue == nullptr; }
    bool operator==(const string_t &other) const { return pszValue == other.pszValue; }
    bool operator!=(const string_t &other) const { return pszValue != other.pszValue; }
    const char *ToCStr() const { return pszValue ? pszValue : ""; }

protected:
    const char *pszValue;
};
