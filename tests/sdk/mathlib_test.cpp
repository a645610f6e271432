// The SDK's vector math compiled into the plug-in: the view direction of a set of angles and
// normalising, as the game's own copies compute them.
#include <float.h>

#include <gtest/gtest.h>

#include "mathlib/mathlib.h"

namespace
{
TEST(Mathlib, AnglesLookAlongPitchAndYawAndIgnoreTheRoll)
{
    struct Case
    {
        QAngle angles;
        Vector forward;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 90, 0}, {0, 1, 0}},
        {{0, 180, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, 0, -1}}, // pitched down
        {{-90, 0, 0}, {0, 0, 1}}, // pitched up
        {{45, 0, 0}, {0.70710678f, 0, -0.70710678f}},
        {{0, 0, 75}, {1, 0, 0}},
    };
    for (const Case &c : cases)
    {
        Vector forward;
        AngleVectors(c.angles, &forward);
        EXPECT_NEAR(forward.x, c.forward.x, 1e-6) << c.angles.x << " " << c.angles.y << " " << c.angles.z;
        EXPECT_NEAR(forward.y, c.forward.y, 1e-6) << c.angles.x << " " << c.angles.y << " " << c.angles.z;
        EXPECT_NEAR(forward.z, c.forward.z, 1e-6) << c.angles.x << " " << c.angles.y << " " << c.angles.z;
    }
}

// The SDK divides by the length plus FLT_EPSILON: a zero vector stays zero without a test of
// its own, and a unit vector comes out a hair short of unit length.
TEST(Mathlib, NormalisingDividesByTheLengthPlusEpsilon)
{
    Vector v(3, 4, 0);
    EXPECT_EQ(VectorNormalize(v), 5.0f);
    EXPECT_FLOAT_EQ(v.x, 3.0f / (5.0f + FLT_EPSILON));
    EXPECT_FLOAT_EQ(v.y, 4.0f / (5.0f + FLT_EPSILON));
    EXPECT_EQ(v.z, 0.0f);

    Vector unit(0, 0, 1);
    EXPECT_EQ(VectorNormalize(unit), 1.0f);
    EXPECT_EQ(unit.z, 1.0f / (1.0f + FLT_EPSILON));

    Vector zero(0, 0, 0);
    EXPECT_EQ(VectorNormalize(zero), 0.0f);
    EXPECT_EQ(zero, Vector(0, 0, 0));
}
} // namespace
