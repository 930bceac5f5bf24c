/*
 * Prepares written profiles for the shape builders. ProfileFor either strips a profile down for a
 * silhouette or spreads its colours, and for a close look then rounds it. Rounding comes after
 * spreading, so it has to cope with points that appear twice.
 */
#include "bake/models/Profile.h"

namespace spire {
namespace {

// Without its colours, and without the points that hardly bend it.
std::vector<ListPoint> Straightened(const std::vector<ListPoint>& profile) {
    constexpr float kLeastBend = 0.09f;
    std::vector<ListPoint> kept{{profile.front().numbers}};
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
        // The cross product with the unit chord is the point's distance from that line. Between
        // (0.5, 0) and (0.5, 2) the point (0.55, 1) is 0.05 away and is dropped.
        const Vec2 chord = Normalized(Vec2(profile[i + 1].numbers - kept.back().numbers));
        const Vec2 offset = profile[i].numbers - kept.back().numbers;
        if (std::abs(chord.x * offset.y - chord.y * offset.x) > kLeastBend)
            kept.push_back({profile[i].numbers});
    }
    kept.push_back({profile.back().numbers});
    return kept;
}

// The profile's direction at the point `at`, for the segment from there that goes `way` (1 or -1). A sharp corner
// stays sharp.
Vec2 Tangent(const std::vector<ListPoint>& profile, int at, int way) {
    const Vec2 here = profile[at].numbers, own = Vec2(profile[at + way].numbers) - here;
    int before = at;
    // Steps over points at the same place, such as those SpreadColors doubles, to find one that
    // gives a direction.
    while (before >= 0 && before < std::ssize(profile) && Vec2(profile[before].numbers) == here)
        before -= way;
    const Vec2 other = before >= 0 && before < std::ssize(profile) ? here - Vec2(profile[before].numbers) : own;
    // Below about 53 degrees between the two segments the directions are blended; a right angle
    // has a dot product of 0 and keeps its own.
    return Normalized(Dot(Normalized(own), Normalized(other)) > 0.6f ? own + other : own);
}

// With a point in the middle of each segment, on the curve that its neighbours suggest.
std::vector<ListPoint> Rounded(const std::vector<ListPoint>& profile) {
    std::vector<ListPoint> rounded{profile.front()};
    for (int i = 1; i < std::ssize(profile); ++i) {
        const ListPoint &from = profile[i - 1], &to = profile[i];
        // The second tangent points backwards, so on a straight run the two cancel and no point is
        // added. Doubled points are no distance apart and get none either.
        const Vec2 bulge =
            (Tangent(profile, i - 1, 1) + Tangent(profile, i, -1)) * Distance(from.numbers, to.numbers) / 8.f;
        if (Length(bulge) > 0.001f) {
            rounded.push_back(
                {(from.numbers + to.numbers) * 0.5f + Vec4(bulge, 0, 0),
                 from.color && to.color ? std::optional(Lerp(*from.color, *to.color, 0.5f)) : from.color});
        }
        rounded.push_back(to);
    }
    return rounded;
}

} // namespace

std::vector<ListPoint> SpreadColors(const std::vector<ListPoint>& points) {
    std::vector<ListPoint> spread;
    std::optional<Color> current;
    for (const ListPoint& point : points) {
        // The extra point ends the old colour where the new one starts. A fading colour gets no
        // such point, so it blends in along the segment before it.
        if (point.color && !point.fades && !spread.empty())
            spread.push_back({point.numbers, current});
        current = point.color ? point.color : current;
        spread.push_back({point.numbers, current});
    }
    return spread;
}

std::vector<ListPoint> ProfileFor(const std::vector<ListPoint>& written, MeshDetail detail, bool faceted) {
    if (detail == MeshDetail::Silhouette)
        return Straightened(written);
    const std::vector<ListPoint> profile = SpreadColors(written);
    // Each pass can split every segment once, so two passes make up to four of one.
    return detail == MeshDetail::CloseUp && !faceted ? Rounded(Rounded(profile)) : profile;
}

} // namespace spire
