// A JSON value. Objects keep the order of their keys, and whole numbers are exact in 64 bits.
#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace spire {

class Json {
public:
    struct Member;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    // Lists and objects nested deeper than this are refused, so no text can exhaust the stack.
    static constexpr size_t kMaxDepth = 64;

    // Defined below `Member`: a constructor must be able to destroy what it has built, and a list of members can be
    // destroyed only once a member is complete (clang insists on it).
    Json() = default;
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    static Json List(Items items);
    // `Json::Record({{"uuid", 7}, {"name", name}})`
    static Json Record(Members members);

    // The whole text must be one value in valid UTF-8. A leading byte-order mark is passed over.
    static Result<Json> Parse(std::string_view text);
    // Compact. Only quotes, backslashes and control characters are escaped; malformed UTF-8 becomes U+FFFD.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    // Each is null when the value is of another kind. A number with a point or an exponent, or beyond 64 bits, is
    // a real and not an integer.
    const bool* AsBool() const { return std::get_if<bool>(&m_Value); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&m_Value); }
    const double* AsReal() const { return std::get_if<double>(&m_Value); }
    const std::string* AsString() const { return std::get_if<std::string>(&m_Value); }
    const Items* AsList() const { return std::get_if<Items>(&m_Value); }
    const Members* AsRecord() const { return std::get_if<Members>(&m_Value); }

    // The last member with that key. A null value when there is none, so look-ups can be chained.
    const Json& operator[](std::string_view key) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> m_Value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

inline Json::Json(std::nullptr_t) {}
inline Json::Json(bool value) : m_Value(value) {}
template <std::integral T>
Json::Json(T value) : m_Value(static_cast<int64_t>(value)) {}
inline Json::Json(double value) : m_Value(value) {}
inline Json::Json(std::string text) : m_Value(std::move(text)) {}
inline Json::Json(std::string_view text) : Json(std::string(text)) {}
inline Json::Json(const char* text) : Json(std::string(text)) {}

} // namespace spire
