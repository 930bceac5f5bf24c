// Plain records to and from JSON, driven by one list of their fields.
//
// A field is a bool, an integer, a string, an optional string, another record, a `shared_ptr` to one, a `vector`, or
// an `OrderedMap` with integer keys. Reading fills what is there already: an absent or null field keeps its default,
// a null entry of a list or map is left out, and unknown keys are ignored. So nothing read is ever a null pointer.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/io/Json.h"

#include <memory>
#include <tuple>

// Last in a record, names all its fields; their names are the keys. A field left out does not compile.
#define SPIRE_JSON_FIELDS(...)                                                                                         \
    static constexpr std::string_view kJsonKeys = #__VA_ARGS__;                                                        \
    auto JsonFields() {                                                                                                \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto JsonFields() const {                                                                                          \
        { [[maybe_unused]] const auto& [__VA_ARGS__] = *this; }                                                        \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace spire {

template <class T>
concept JsonRecord = requires {
    T::kJsonKeys;
};

// The conversions behind `ToJson` and `FromJson`. They are members so that each sees all the others.
class JsonCodec {
public:
    static Json Write(std::integral auto value) { return value; }
    static Json Write(const std::string& text) { return text; }
    static Json Write(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

    template <class T>
    static Json Write(const std::shared_ptr<T>& record) {
        return record ? Write(*record) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json::Items items;
        for (const T& item : list)
            items.push_back(Write(item));
        return Json::List(std::move(items));
    }

    template <std::integral Key, class T>
    static Json Write(const OrderedMap<Key, T>& map) {
        Json::Members members;
        for (const auto& [key, value] : map)
            members.push_back({ToText(key), Write(value)});
        return Json::Record(std::move(members));
    }

    static Json Write(const JsonRecord auto& record) {
        Json::Members members;
        ForEachField(record, [&](std::string_view key, const auto& field) {
            members.push_back({std::string(key), Write(field)});
        });
        return Json::Record(std::move(members));
    }

    static void Read(const Json& json, bool& value) { value = Expect(json.AsBool(), "true or false"); }
    static void Read(const Json& json, std::string& text) { text = Expect(json.AsString(), "a text"); }
    static void Read(const Json& json, std::optional<std::string>& text) { Read(json, text.emplace()); }

    template <std::integral T>
    static void Read(const Json& json, T& value) {
        const int64_t whole = Expect(json.AsInteger(), "a whole number");
        if (!std::in_range<T>(whole))
            throw Failure("{0} is out of range", whole);
        value = static_cast<T>(whole);
    }

    template <class T>
    static void Read(const Json& json, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(json, *record);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        size_t index = 0;
        for (const Json& item : Expect(json.AsList(), "a list")) {
            if (!item.IsNull())
                ReadAt(ToText(index), item, list.emplace_back());
            ++index;
        }
    }

    template <std::integral Key, class T>
    static void Read(const Json& json, OrderedMap<Key, T>& map) {
        for (const auto& [text, value] : Expect(json.AsRecord(), "an object")) {
            const std::optional<Key> key = ParseNumber<Key>(text);
            if (!key)
                throw Failure("the key \"{0}\" is not a whole number", text);
            if (!value.IsNull())
                ReadAt(text, value, map[*key]);
        }
    }

    static void Read(const Json& json, JsonRecord auto& record) {
        Expect(json.AsRecord(), "an object");
        ForEachField(record, [&](std::string_view key, auto& field) {
            if (const Json& value = json[key]; !value.IsNull())
                ReadAt(key, value, field);
        });
    }

private:
    template <class Record>
    static void ForEachField(Record& record, auto visit) {
        static const std::vector<std::string_view> s_Keys = Split(Record::kJsonKeys, ',');
        auto key = s_Keys.begin();
        std::apply([&](auto&... fields) { (visit(Trim(*key++), fields), ...); }, record.JsonFields());
    }

    template <class T>
    static const T& Expect(const T* value, std::string_view kind) {
        if (!value)
            throw Failure("expected {0}", kind);
        return *value;
    }

    // Puts `place` in front of a failure, which so comes to name the whole way down to the bad value.
    static void ReadAt(std::string_view place, const Json& json, auto& value) {
        try {
            Read(json, value);
        } catch (const Failure& failure) {
            throw Failure("{0}: {1}", place, failure.what());
        }
    }
};

template <class T>
Json ToJson(const T& value) {
    return JsonCodec::Write(value);
}

template <class T>
Result<T> FromJson(const Json& json) {
    try {
        T value{};
        JsonCodec::Read(json, value);
        return value;
    } catch (const Failure& failure) {
        return failure;
    }
}

template <class T>
Result<T> FromJsonText(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    return json ? FromJson<T>(*json) : Failure(json.Error());
}

} // namespace spire
