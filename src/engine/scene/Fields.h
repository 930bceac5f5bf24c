// One declaration of a class's fields serves both reading it from a template and cloning it:
//
//     void Describe(Fields& fields) { fields("speed", m_Speed); fields.Records("muzzle", m_Muzzles); }
//
// What is not described is state of the running game: a clone starts with its defaults.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/io/Asset.h"

#include <cmath>
#include <span>
#include <unordered_map>

namespace spire {

class Component;
class SceneObject;

// Where the references in a field's text are looked up. Either may be missing.
struct FieldContext {
    Bundle* bundle = nullptr;
    SceneObject* object = nullptr;

    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view reference) const;
    // "." is the object itself. Any other path starts at the nearest object of its first name: below this one if
    // there is one, else below its parent, and so on upward.
    SceneObject& FindObject(std::string_view path) const;
    // "path" or "path:Class": the first component there that `fits`, and is of that class.
    Component& FindComponent(std::string_view reference, bool (*fits)(Component*)) const;
};

// From each object and component of an original to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How a type is read from an attribute: `static T Parse(std::string_view, const FieldContext&)`, which throws a
// `Failure`. A type that holds handles also has `static void Relink(T&, const CloneMap&)`.
template <class T>
struct FieldType;

template <class T>
T ParseField(std::string_view text, const FieldContext& context = {}) {
    return FieldType<T>::Parse(text, context);
}

template <class T>
void RelinkField(T& value, const CloneMap& clones) {
    if constexpr (requires { FieldType<T>::Relink(value, clones); })
        FieldType<T>::Relink(value, clones);
}

// The attribute as a T, or `fallback` without it. Errors name the element's place.
template <class T>
T ReadAttribute(const Element& element, std::string_view name, T fallback, const FieldContext& context = {}) {
    const std::string* text = element.Find(name);
    try {
        return text ? ParseField<T>(*text, context) : std::move(fallback);
    } catch (const Failure& failure) {
        throw element.Error("{0}: {1}", name, failure.what());
    }
}

class Fields {
public:
    // The name of a field that takes the element's own text.
    static constexpr std::string_view kText = "#text";

    template <class Described>
    static Fields Of(Described& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    // A value that the attribute `name` sets.
    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Operations kOperations{
            .parse = [](void* to, std::string_view text,
                        const FieldContext& context) { *static_cast<T*>(to) = ParseField<T>(text, context); },
            .copy = Copy<T>,
            .relink = [](void* to, const CloneMap& clones) { RelinkField(*static_cast<T*>(to), clones); }};
        m_Fields.push_back({name, &value, &kOperations});
    }

    // A list that grows by one for each child element `name`. Its records have a `Describe` of their own.
    template <class Record>
    void Records(std::string_view name, std::vector<Record>& records) {
        using List = std::vector<Record>;
        static constexpr Operations kOperations{
            .append =
                [](void* to, const Element& element, const FieldContext& context) {
                    Of(static_cast<List*>(to)->emplace_back()).Read(element, context);
                },
            .copy = Copy<List>,
            .relink =
                [](void* to, const CloneMap& clones) {
                    for (Record& record : *static_cast<List*>(to))
                        Of(record).Relink(clones);
                }};
        m_Fields.push_back({name, &records, &kOperations});
    }

    // The same for records that hold no handles and never change, which all clones share.
    template <class Record>
    void Records(std::string_view name, std::vector<std::shared_ptr<const Record>>& records) {
        using List = std::vector<std::shared_ptr<const Record>>;
        static constexpr Operations kOperations{.append =
                                                    [](void* to, const Element& element, const FieldContext& context) {
                                                        auto record = std::make_shared<Record>();
                                                        Of(*record).Read(element, context);
                                                        static_cast<List*>(to)->push_back(std::move(record));
                                                    },
                                                .copy = Copy<List>};
        m_Fields.push_back({name, &records, &kOperations});
    }

    // Throws, naming the element's place, on a bad value and on an attribute or child that no field takes.
    void Read(const Element& element, const FieldContext& context = {}) const;
    // `original` must describe the same class.
    void CopyFrom(const Fields& original) const;
    void Relink(const CloneMap& clones) const;

private:
    struct Operations {
        void (*parse)(void*, std::string_view, const FieldContext&) = nullptr;
        void (*append)(void*, const Element&, const FieldContext&) = nullptr;
        void (*copy)(void*, const void*) = nullptr;
        void (*relink)(void*, const CloneMap&) = nullptr;
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    template <class T>
    static void Copy(void* to, const void* from) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

    const Field& Find(const Element& element, std::string_view name, bool records) const;
    void Parse(const Element& element, std::string_view name, std::string_view text, const FieldContext& context) const;

    std::vector<Field> m_Fields;
};

template <class T>
requires std::is_arithmetic_v<T>
struct FieldType<T> {
    static T Parse(std::string_view text, const FieldContext&) {
        if (const auto number = ParseNumber<T>(text); number && std::isfinite(static_cast<double>(*number)))
            return *number;
        throw Failure("\"{0}\" is not a {1}number", text, std::is_integral_v<T> ? "whole " : "");
    }
};

template <>
struct FieldType<bool> {
    static bool Parse(std::string_view text, const FieldContext&);
};

template <>
struct FieldType<std::string> {
    static std::string Parse(std::string_view text, const FieldContext&) { return std::string(text); }
};

// A colour as `Color::Parse` takes it, and optionally a factor on its alpha: "#1B2138 0.5".
template <>
struct FieldType<Color> {
    static Color Parse(std::string_view text, const FieldContext&);
};

// Numbers with blanks between them. One number alone stands for all.
template <glm::length_t N, class T>
struct FieldType<glm::vec<N, T>> {
    static glm::vec<N, T> Parse(std::string_view text, const FieldContext&) {
        const auto words = Words(text);
        if (words.size() != 1 && words.size() != N)
            throw Failure("\"{0}\" is not {1} numbers", text, N);
        glm::vec<N, T> vector;
        for (glm::length_t i = 0; i < N; ++i)
            vector[i] = ParseField<T>(words[static_cast<size_t>(i) % words.size()]);
        return vector;
    }
};

template <NamedEnum E>
struct FieldType<E> {
    static E Parse(std::string_view text, const FieldContext&) {
        if (const auto value = EnumFromName<E>(text))
            return *value;
        throw Failure("\"{0}\" is not one of {1}", text, Join(EnumNames(E{}), ", "));
    }
};

// The empty text is no asset.
template <std::derived_from<Asset> T>
struct FieldType<std::shared_ptr<T>> {
    static std::shared_ptr<T> Parse(std::string_view text, const FieldContext& context) {
        return text.empty() ? nullptr : std::static_pointer_cast<T>(context.FindAsset(T::kKind, text));
    }
};

// The empty text is a null handle.
template <class T>
struct FieldType<Handle<T>> {
    static Handle<T> Parse(std::string_view text, const FieldContext& context) {
        if (text.empty())
            return nullptr;
        if constexpr (std::same_as<T, SceneObject>) {
            return &context.FindObject(text);
        } else {
            const auto fits = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
            return static_cast<T*>(&context.FindComponent(text, fits));
        }
    }

    static void Relink(Handle<T>& handle, const CloneMap& clones) {
        if (const auto clone = clones.find(handle.Get()); clone != clones.end())
            handle = static_cast<T*>(clone->second);
    }
};

// Items with commas between them.
template <class T>
struct FieldType<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, const FieldContext& context) {
        std::vector<T> items;
        if (!Trim(text).empty()) {
            for (const std::string_view item : Split(text, ','))
                items.push_back(ParseField<T>(Trim(item), context));
        }
        return items;
    }

    static void Relink(std::vector<T>& items, const CloneMap& clones) {
        for (T& item : items)
            RelinkField(item, clones);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text, const FieldContext& context) {
        return text.empty() ? std::nullopt : std::optional(ParseField<T>(text, context));
    }
};

} // namespace spire
