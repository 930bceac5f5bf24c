// A value over time, written as "0: 1, 0.2: 1.3 out, 0.5: 1".
#pragma once

#include "engine/scene/Fields.h"

namespace spire {

class Keys {
public:
    // How the value arrives at a key. "back" overshoots; "step" jumps when the key's time comes.
    enum class Arrival { Smooth, Linear, In, Out, Back, Step };

    Keys() = default;
    explicit Keys(Vec4 constant) : m_Keys{{0, constant}} {}

    // Each key is a time, a colon, a colour or up to four numbers, and optionally an arrival. One number stands for
    // all four. Throws a `Failure`.
    static Keys Parse(std::string_view text);

    bool IsEmpty() const { return m_Keys.empty(); }
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }
    // Before the first key and after the last, their values hold.
    Vec4 At(float time, bool stepped = false) const;

private:
    struct Key {
        float time = 0;
        Vec4 value;
        Arrival arrival = Arrival::Smooth;
    };

    static Key ParseKey(std::string_view text);

    std::vector<Key> m_Keys;
};

constexpr auto EnumNames(Keys::Arrival) {
    return std::array{"smooth", "linear", "in", "out", "back", "step"};
}

template <>
struct FieldType<Keys> {
    static Keys Parse(std::string_view text, const FieldContext&) { return Keys::Parse(text); }
};

} // namespace spire
