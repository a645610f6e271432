// Virtual methods that nothing outside the game calls. A real entity class has hundreds of
// them; these keep their places, so that every slot of a table holds a method of its own.
// Each one notes its name in the entity's lastCall: a call made at a wrong slot lands on
// one of them and shows up as the wrong name.
#pragma once

#define GAME_FILLER(name)                                                                         \
    virtual void name() { const OwnWork work = NoteCall(#name); }

// GAME_FILLERS(Prefix, tens, units): tens * 10 + units fillers named Prefix00, Prefix01, ...
// (tens 0 to 13, units 0 to 9), e.g. GAME_FILLERS(EntityD, 6, 5) declares EntityD00..EntityD64.
#define GAME_FILLERS(p, tens, units) GAME_FILLER_TENS_##tens(p) GAME_FILLER_UNITS_##units(p, tens)

#define GAME_FILLER_UNITS_0(p, t)
#define GAME_FILLER_UNITS_1(p, t) GAME_FILLER_UNITS_0(p, t) GAME_FILLER(p##t##0)
#define GAME_FILLER_UNITS_2(p, t) GAME_FILLER_UNITS_1(p, t) GAME_FILLER(p##t##1)
#define GAME_FILLER_UNITS_3(p, t) GAME_FILLER_UNITS_2(p, t) GAME_FILLER(p##t##2)
#define GAME_FILLER_UNITS_4(p, t) GAME_FILLER_UNITS_3(p, t) GAME_FILLER(p##t##3)
#define GAME_FILLER_UNITS_5(p, t) GAME_FILLER_UNITS_4(p, t) GAME_FILLER(p##t##4)
#define GAME_FILLER_UNITS_6(p, t) GAME_FILLER_UNITS_5(p, t) GAME_FILLER(p##t##5)
#define GAME_FILLER_UNITS_7(p, t) GAME_FILLER_UNITS_6(p, t) GAME_FILLER(p##t##6)
#define GAME_FILLER_UNITS_8(p, t) GAME_FILLER_UNITS_7(p, t) GAME_FILLER(p##t##7)
#define GAME_FILLER_UNITS_9(p, t) GAME_FILLER_UNITS_8(p, t) GAME_FILLER(p##t##8)
#define GAME_FILLER_UNITS_10(p, t) GAME_FILLER_UNITS_9(p, t) GAME_FILLER(p##t##9)

#define GAME_FILLER_TENS_0(p)
#define GAME_FILLER_TENS_1(p) GAME_FILLER_TENS_0(p) GAME_FILLER_UNITS_10(p, 0)
#define GAME_FILLER_TENS_2(p) GAME_FILLER_TENS_1(p) GAME_FILLER_UNITS_10(p, 1)
#define GAME_FILLER_TENS_3(p) GAME_FILLER_TENS_2(p) GAME_FILLER_UNITS_10(p, 2)
#define GAME_FILLER_TENS_4(p) GAME_FILLER_TENS_3(p) GAME_FILLER_UNITS_10(p, 3)
#define GAME_FILLER_TENS_5(p) GAME_FILLER_TENS_4(p) GAME_FILLER_UNITS_10(p, 4)
#define GAME_FILLER_TENS_6(p) GAME_FILLER_TENS_5(p) GAME_FILLER_UNITS_10(p, 5)
#define GAME_FILLER_TENS_7(p) GAME_FILLER_TENS_6(p) GAME_FILLER_UNITS_10(p, 6)
#define GAME_FILLER_TENS_8(p) GAME_FILLER_TENS_7(p) GAME_FILLER_UNITS_10(p, 7)
#define GAME_FILLER_TENS_9(p) GAME_FILLER_TENS_8(p) GAME_FILLER_UNITS_10(p, 8)
#define GAME_FILLER_TENS_10(p) GAME_FILLER_TENS_9(p) GAME_FILLER_UNITS_10(p, 9)
#define GAME_FILLER_TENS_11(p) GAME_FILLER_TENS_10(p) GAME_FILLER_UNITS_10(p, 10)
#define GAME_FILLER_TENS_12(p) GAME_FILLER_TENS_11(p) GAME_FILLER_UNITS_10(p, 11)
#define GAME_FILLER_TENS_13(p) GAME_FILLER_TENS_12(p) GAME_FILLER_UNITS_10(p, 12)
