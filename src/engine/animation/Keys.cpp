/*
 * Turns the text of a track into keys in time order and works out the value at a given time. Parse
 * splits the text at commas, has ParseKey read each entry and checks the order, on which the
 * search in At relies.
 */
#include "engine/animation/Keys.h"

#include <algorithm>

namespace spire {
namespace {

float Progress(Keys::Arrival arrival, float t) {
    const float left = 1 - t;
    switch (arrival) {
    case Keys::Arrival::Smooth:
        return t * t * (3 - 2 * t);
    case Keys::Arrival::Linear:
        return t;
    case Keys::Arrival::In:
        return t * t;
    case Keys::Arrival::Out:
        return 1 - left * left;
    case Keys::Arrival::Back:
        // Passes 1 when less than about 0.63 of the way is left, and returns to it at the end.
        // Halfway it gives 1 + 0.25 * 0.35, about 1.09.
        return 1 - left * left * (2.7f * left - 1.7f);
    case Keys::Arrival::Step:
        break;
    }
    return 0;
}

} // namespace

Keys Keys::Parse(std::string_view text) {
    Keys keys;
    for (const std::string_view entry : Split(text, ',')) {
        const Key key = ParseKey(Trim(entry));
        // Equal times are allowed and make a jump, where the later key wins. The end time of no
        // keys is 0, so a negative first time is refused too.
        if (key.time < keys.EndTime())
            throw Failure("the key \"{0}\" goes back in time", Trim(entry));
        keys.m_Keys.push_back(key);
    }
    return keys;
}

Keys::Key Keys::ParseKey(std::string_view text) {
    const auto halves = Split(text, ':');
    auto words = Words(halves.back());
    const auto arrival = words.empty() ? std::nullopt : EnumFromName<Arrival>(words.back());
    if (arrival)
        words.pop_back();
    // An arrival alone, as in "0.5: out", has no value left and fails here. The limit of four
    // keeps the numbers within the Vec4 that they are written to.
    if (halves.size() != 2 || words.empty() || words.size() > 4)
        throw Failure("\"{0}\" is not a key such as \"0.5: 1 2 3\"", text);

    Key key{ParseField<float>(halves[0]), {}, arrival.value_or(Arrival::Smooth)};
    if (words[0].starts_with('#'))
        key.value = ParseField<Color>(Join(words, " ")).ToVec4();
    else if (words.size() == 1)
        key.value = Vec4(ParseField<float>(words[0]));
    else
        std::ranges::transform(words, &key.value.x, [](std::string_view word) { return ParseField<float>(word); });
    return key;
}

Vec4 Keys::At(float time, bool stepped) const {
    const auto next = std::ranges::find_if(m_Keys, [&](const Key& key) { return key.time > time; });
    // Also true when there are no keys.
    if (next == m_Keys.begin())
        return m_Keys.empty() ? Vec4() : next->value;
    const Key& last = *(next - 1);
    if (next == m_Keys.end() || stepped)
        return last.value;
    // The next key is later than the time and the last is not, so the divisor is above 0. For "0:
    // 1, 0.2: 1.3 out" at 0.1, the progress is 0.75 and the value 1.225. Unclamped, so that "back"
    // can overshoot.
    return LerpUnclamped(last.value, next->value,
                         Progress(next->arrival, (time - last.time) / (next->time - last.time)));
}

} // namespace spire
