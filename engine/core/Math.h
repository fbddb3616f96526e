/*
 * Provides the arithmetic that geometry and colour code builds on, as plain values that are copied
 * freely and own nothing. The scalar helpers come first because the later types rely on them:
 * Clamp01 bounds the interpolation factors, and Epsilon decides when a length is too small to
 * divide by. Vector2 and Vector3 convert into each other implicitly, so 2D and 3D positions mix in
 * one expression. Rotations take and return degrees, while the quaternion itself stores half-angle
 * sines and cosines. The == operators compare exactly; the Approximately functions are the
 * tolerant alternative.
 */
#pragma once
// Small value types of the engine: vectors, rotations, colours, rectangles and the scalar helpers.
// Sections: Mathf, Vector2, Vector3, Quaternion, Color, Rect.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// ---- Mathf -------------------------------------------------------------------------------------------------
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
// Multiply degrees by this before calling sin or cos, which work in radians; Rad2Deg converts the
// results of atan2 and asin back.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Lengths at or below this normalize to the zero vector instead of being divided by.
inline constexpr float Epsilon = 1e-6f;

// The upper bound is applied last, so it wins if the bounds are reversed: Clamp(5, 10, 0) gives 0.
// A NaN passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// The factor is limited to 0..1, so the result stays between the ends: Lerp(10, 20, 1.5) gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Without the limit the result may overshoot: LerpUnclamped(10, 20, 1.5) gives 25.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. Descending ranges work too: InverseLerp(10, 0,
// 2.5) is -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance is relative for magnitudes above 1 and a fixed 1e-6 below that. Around 1000 it is
// 0.001, so 1000 and 1000.0005 count as equal, while near zero it does not shrink away to nothing.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
/// Round half to even, as the game's number helpers expect.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds toward minus infinity, unlike a plain cast: -1.5 gives -2, where the cast alone would
// give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

// ---- Vector2 -----------------------------------------------------------------------------------------------
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; compare it with the squared limit, such
    // as 25 for a distance of 5.
    float sqrMagnitude() const { return x * x + y * y; }
    // A near-zero vector gives (0, 0) rather than NaN or infinity, so callers must not assume the
    // result has length 1.
    Vector2 normalized() const {
        float m = magnitude();
        return m > Mathf::Epsilon ? Vector2{x / m, y / m} : Vector2{};
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    // Exact comparison, so values that differ only by rounding are unequal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

// ---- Vector3 -----------------------------------------------------------------------------------------------
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Takes z as 0, so (1, 2, 3) passed through a Vector2 and back comes out as (1, 2, 0).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as game code expects
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Follows the Vector2 rule: a vector too short to have a usable direction becomes zero.
    // Quaternion::AngleAxis normalizes its axis through this.
    Vector3 normalized() const {
        float m = magnitude();
        return m > Mathf::Epsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the operands negates the result. Cross(right(), up()) is (0,
    // 0, 1), which is forward().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the straight line and lands exactly on the target once it is
    // within reach: with a step of 3, x goes 0, 3, 6, 9, 10 on the way to 10. Returning `to`
    // itself lets callers test arrival with ==.
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
        Vector3 d = to - from;
        float m = d.magnitude();
        // The second test covers a step of zero or less when the points nearly coincide, where d /
        // m would divide by almost nothing.
        return (m <= maxDelta || m < Mathf::Epsilon) ? to : from + d / m * maxDelta;
    }
    /// Unity-style tolerant comparison, for tests and "has it arrived" checks.
    static bool Approximately(Vector3 a, Vector3 b, float eps = 1e-4f) { return (a - b).magnitude() <= eps; }
};

// ---- Quaternion --------------------------------------------------------------------------------------------
/// Rotation; Euler angles are degrees applied in Z, X, Y order (the usual order of 2D game engines).
struct Quaternion {
    // The default w of 1 makes a default-constructed value the identity rotation, not an all-zero
    // quaternion.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 eulerAngles() const;
    // This is the conjugate, which equals the inverse only for unit length; a scaled quaternion
    // would need a division by its squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Compares components, so q and -q are unequal although they rotate alike.
    friend bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

// ---- Color -------------------------------------------------------------------------------------------------
struct Color {
    // Defaults to opaque white. Channels may go outside 0..1 here; ToRGBA8 clamps them when
    // packing.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Alpha is blended like the other channels, and t is clamped once for all four.
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    friend constexpr bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
    // Acts as a tint: white leaves the other colour as it is, and alphas multiply too, so 0.5
    // times 0.5 gives 0.25.
    friend constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    /// "#RRGGBB" or "#RRGGBBAA"; false leaves `out` as it was.
    static bool TryParseHtml(const char* text, Color& out);
    uint32_t ToRGBA8() const;
};

// ---- Rect --------------------------------------------------------------------------------------------------
struct Rect {
    // x and y are the minimum corner as long as the size is not negative. A negative width puts
    // xMax below xMin, and Contains then rejects every point.
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both, and a zero-size rectangle still contains its own corner.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace engine
