// Names for the values of an enumeration that counts from 0.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace spire {

// An enumeration is named by a function beside it:
// `constexpr auto EnumNames(Axis) { return std::array{"horizontal", "vertical"}; }`
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto names = EnumNames(value);
    return static_cast<size_t>(value) < names.size() ? names[static_cast<size_t>(value)] : "";
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto names = EnumNames(E{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i])
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace spire
