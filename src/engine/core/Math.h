// Vectors, rotations, colours and rectangles. Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#define GLM_FORCE_CTOR_INIT
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace spire {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    // Four bytes, red lowest: the order of a pixel or a vertex colour in memory.
    uint32_t Pack() const;

    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    // The largest rectangle of that shape in the middle of this one.
    Rect Fitting(Vec2 shape) const {
        return Grown((shape * glm::min(Width() / shape.x, Height() / shape.y) - Size()) * 0.5f);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; // of unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <class V>
float Length(const V& v) {
    return glm::length(v);
}

template <class V>
float Distance(const V& a, const V& b) {
    return glm::length(a - b);
}

template <class V>
float Dot(const V& a, const V& b) {
    return glm::dot(a, b);
}

// The zero vector stays zero.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : V(0);
}

float AngleBetween(Vec3 a, Vec3 b);
// Turns the direction and interpolates the length. `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Quat Slerp(Quat from, Quat to, float t);

Quat AngleAxis(float degrees, Vec3 axis);
// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

// To the nearest whole number; a half goes to the even neighbour.
double RoundHalfEven(double value);
// As above, saturating at the ends of the type. Not-a-number gives 0.
int32_t RoundToInt(double value);
int64_t RoundToLong(double value);

} // namespace spire
