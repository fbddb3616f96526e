/*
 * Implements the rotation maths and the colour conversions declared in the header. AngleAxis
 * builds a single rotation, Euler multiplies three of them, and eulerAngles undoes exactly that
 * order, so the two must change together. No function here keeps state between calls.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The product applies b first and then a, so swapping the operands gives a different rotation.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = q v q^-1, expanded.
    Vector3 u{q.x, q.y, q.z};
    // Needs a unit q. For 90 degrees about Z and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0,
    // 1, 0) and u x t is (-1, 0, 0), which sums to (0, 1, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Z first, then X, then Y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9995f) r = 0;  // keep 360 - tiny from printing as 360
    return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() for the Z-X-Y order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.9999f) {
        // At a pitch near 90 degrees Y and Z turn about the same axis, so the whole turn goes into
        // Y: Euler(90, 30, 10) reads back as about (90, 20, 0).
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
        ey = -ey;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {
        // q and -q are the same rotation; negating b makes the blend take the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float k0, k1;
    if (dot > 0.9995f) {
        // For nearly equal rotations sin(theta) approaches zero and cannot serve as a divisor, so
        // linear weights are used; dividing by m below restores unit length.
        k0 = 1 - t;
        k1 = t;
    } else {
        float theta = std::acos(dot);
        float s = std::sin(theta);
        k0 = std::sin((1 - t) * theta) / s;
        k1 = std::sin(t * theta) / s;
    }
    Quaternion r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
    float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / m, r.y / m, r.z / m, r.w / m};
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts opaque because six digits fill only three entries: "#FF8000" gives about (1,
    // 0.5, 0, 1).
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char buf[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
        char* end = nullptr;
        unsigned long part = std::strtoul(buf, &end, 16);
        if (end != buf + 2) return false;
        v[i] = static_cast<unsigned>(part);
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

uint32_t Color::ToRGBA8() const {
    // Adding 0.5 before the truncating cast rounds to nearest, so 0.5 becomes 128 and gray() packs
    // to 0x808080FF.
    auto c = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace engine
