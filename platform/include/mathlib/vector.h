// Three-component vectors in world units (Vector) and Euler angles in degrees (QAngle).
#pragma once

// Float triples with componentwise arithmetic, where the binary operators return a new value and
// the compound ones change the object in place; QAngle is a separate type that does not convert to
// Vector.
class Vector
{
public:
    float x, y, z;

    Vector() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector(float X, float Y, float Z) : x(X), y(Y), z(Z) {}

    Vector operator+(const Vector &v) const { return Vector(x + v.x, y + v.y, z + v.z); }
    Vector operator-(const Vector &v) const { return Vector(x - v.x, y - v.y, z - v.z); }
    Vector operator*(float f) const { return Vector(x * f, y * f, z * f); }
    Vector &operator+=(const Vector &v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector &operator-=(const Vector &v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    // Exact comparison: components that differ only by rounding make the vectors unequal, and a
    // NaN component makes a vector unequal even to itself.
    bool operator==(const Vector &v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector &v) const { return !(*this == v); }
    float Dot(const Vector &v) const { return x * v.x + y * v.y + z * v.z; }
    // Takes no square root, so compare it with a squared distance: (3, 4, 0) gives 25, not 5.
    float LengthSqr() const { return x * x + y * y + z * z; }
};

inline Vector operator*(float f, const Vector &v) { return v * f; }

class QAngle
{
public:
    float x, y, z; // pitch, yaw, roll

    QAngle() : x(0.0f), y(0.0f), z(0.0f) {}
    QAngle(float X, float Y, float Z) : x(X), y(Y), z(Z) {}

    // Compares the stored numbers without wrapping, so yaw 0 and yaw 360 differ.
    bool operator==(const QAngle &a) const { return x == a.x && y == a.y && z == a.z; }
    bool operator!=(const QAngle &a) const { return !(*this == a); }
};
