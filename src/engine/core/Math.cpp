/*
 * Parses and packs colours, and builds, blends and takes apart rotations on top of glm, in degrees
 * at the interface and radians inside. `Slerp` and `LookRotation` normalize their vectors and have
 * fallbacks for a zero direction or an undefined axis. Rounding to whole types goes through
 * `RoundHalfEven` and then `Saturate`.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace spire {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},    {"blue", "#00f"},    {"clear", "#0000"},  {"cyan", "#0ff"},      {"gray", "#808080"},
    {"green", "#008000"}, {"grey", "#808080"}, {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},      {"white", "#fff"},   {"yellow", "#ff0"},
};

// Crossing `v` with a nearly parallel axis gives almost zero, so a unit `v` close to z is crossed
// with x instead.
Vec3 AnyPerpendicular(Vec3 v) {
    return glm::normalize(glm::cross(v, std::abs(v.z) < 0.9f ? kForward : kRight));
}

template <class T>
T Saturate(double whole) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(whole))
        return 0;
    // As a double, the largest int64 rounds up to 2^63, which no longer fits; `>=` keeps it from
    // the cast.
    if (whole >= static_cast<double>(Limits::max()))
        return Limits::max();
    return whole <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(whole);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, digits] : kColorNames) {
        if (text == name)
            text = digits;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    // Five or seven digits select width 2 and then fail the length check.
    const size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

uint32_t Color::Pack() const {
    // The channel is clamped to 0 to 1 first, where adding a half rounds right; this runs for every pixel.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto byte = [](float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255.f + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // The lengths cancel out, so the vectors need not be unit ones, and a zero vector gives 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float angle = AngleBetween(a, b);
    if (a == Vec3(0) || b == Vec3(0) || angle < 0.01f)
        return Lerp(from, to, t);
    // Opposite vectors have no usable cross product, so the turn goes round some perpendicular.
    const Vec3 axis = angle > 179.99f ? AnyPerpendicular(a) : glm::cross(a, b);
    // Halfway from (2, 0, 0) to (0, 0, 4) is 45 degrees at length 3: about (2.12, 0, 2.12).
    return AngleAxis(angle * Clamp01(t), axis) * a * Lerp(Length(from), Length(to), t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1, where `asin` gives not-a-number.
    const float sinPitch = glm::clamp(-m[2][1], -1.f, 1.f);
    Vec3 radians(std::asin(sinPitch), 0, 0);
    if (std::abs(sinPitch) < 0.99999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Turns -90 into 270, but rounding noise such as -0.00005 into 0.00005 rather than nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::abs(angle); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    // Zero when `up` is zero or parallel to `forward`.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // Equals the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Scale applies first, then rotation, then position: unrotated, at (5, 0, 0) with scale 2, the
    // point (1, 0, 0) lands at (7, 0, 0).
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

double RoundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int32_t RoundToInt(double value) {
    return Saturate<int32_t>(RoundHalfEven(value));
}

int64_t RoundToLong(double value) {
    return Saturate<int64_t>(RoundHalfEven(value));
}

} // namespace spire
