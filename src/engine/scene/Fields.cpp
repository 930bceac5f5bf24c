/*
 * Fills described fields from a template element and carries them over to clones. Read matches
 * each attribute, text and child element to a field by name and hands it to that field's
 * operations, which look up references through the FieldContext. For a clone, CopyFrom comes first
 * and Relink second, since the copied handles still point at the original's objects until Relink
 * swaps them.
 */
#include "engine/scene/Fields.h"

#include "engine/io/Bundle.h"
#include "engine/scene/SceneObject.h"

namespace spire {
namespace {

// The shallowest object below `root` that has the name and the rest of the path below it.
SceneObject* FindNearest(SceneObject& root, std::string_view path) {
    std::vector<SceneObject*> level{&root}, next;
    for (; !level.empty(); level = std::exchange(next, {})) {
        SceneObject* found = nullptr;
        for (SceneObject* parent : level) {
            // The exchange yields the earlier match, so the first one passes and a second on the
            // same level throws. Matches further down don't count, as the search ends with this
            // level.
            if (SceneObject* match = parent->Find(path); match && std::exchange(found, match))
                throw Failure("\"{0}\" could be more than one object; give more of its path", path);
            for (const auto& child : parent->Children())
                next.push_back(child.get());
        }
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Asset> FieldContext::FindAsset(std::string_view kind, std::string_view reference) const {
    if (!bundle)
        throw Failure("\"{0}\" cannot be looked up outside a bundle", reference);
    return *bundle->Resolve(kind, reference);
}

SceneObject& FieldContext::FindObject(std::string_view path) const {
    // Each scope tries the objects below it before its own name, then gives way to its parent. An
    // ambiguous path throws at once instead of being tried further up.
    for (SceneObject* scope = object; scope; scope = scope->Parent()) {
        if (path == ".")
            return *scope;
        if (SceneObject* found = FindNearest(*scope, path))
            return *found;
        if (scope->Name() == path)
            return *scope;
    }
    throw Failure("there is no object \"{0}\"", path);
}

Component& FieldContext::FindComponent(std::string_view reference, bool (*fits)(Component*)) const {
    const size_t colon = reference.find(':');
    // "Gun:Camera" splits into the path "Gun" and the class "Camera". Without a colon, npos makes
    // the whole text the path and any component that fits will do.
    const ComponentType* type = colon == reference.npos ? nullptr : &ComponentType::Named(reference.substr(colon + 1));
    for (const auto& component : FindObject(reference.substr(0, colon)).Components()) {
        if (fits(component.get()) && (!type || type->matches(*component)))
            return *component;
    }
    throw Failure("\"{0}\" has no component of the class that is needed", reference);
}

const Fields::Field& Fields::Find(const Element& element, std::string_view name, bool records) const {
    std::vector<std::string_view> known;
    for (const Field& field : m_Fields) {
        // Only record lists have an append operation. Skipping the other kind here is what lets
        // Parse and Read call their operation without a null check.
        if (records != (field.operations->append != nullptr))
            continue;
        if (field.name == name)
            return field;
        known.push_back(field.name);
    }
    throw element.Error("takes no {0} \"{1}\"{2}{3}", records ? "child" : "attribute", name,
                        known.empty() ? "" : ", only ", Join(known, ", "));
}

void Fields::Parse(const Element& element, std::string_view name, std::string_view text,
                   const FieldContext& context) const {
    const Field& field = Find(element, name, false);
    try {
        field.operations->parse(field.value, text, context);
    } catch (const Failure& failure) {
        // The value's parser knows only the text, so the field's name and the element's place are
        // added here.
        throw element.Error("{0}: {1}", name, failure.what());
    }
}

void Fields::Read(const Element& element, const FieldContext& context) const {
    for (const auto& [name, value] : element.attributes)
        Parse(element, name, value, context);
    if (!element.text.empty())
        Parse(element, kText, element.text, context);
    for (const Element& child : element.children) {
        const Field& field = Find(element, child.name, true);
        field.operations->append(field.value, child, context);
    }
}

void Fields::CopyFrom(const Fields& original) const {
    // Fields are paired by index, not by name, so both sides must describe the same fields in the
    // same order.
    for (size_t i = 0; i < m_Fields.size(); ++i)
        m_Fields[i].operations->copy(m_Fields[i].value, original.m_Fields[i].value);
}

void Fields::Relink(const CloneMap& clones) const {
    for (const Field& field : m_Fields) {
        // Shared records are described without a relink operation, so it may be null.
        if (field.operations->relink)
            field.operations->relink(field.value, clones);
    }
}

bool FieldType<bool>::Parse(std::string_view text, const FieldContext&) {
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    throw Failure("\"{0}\" is neither true nor false", text);
}

Color FieldType<Color>::Parse(std::string_view text, const FieldContext&) {
    const auto words = Words(text);
    // Empty text gives no words and ends up as a failure, without words[0] being read.
    const auto color = words.size() == 1 || words.size() == 2 ? Color::Parse(words[0]) : std::nullopt;
    if (!color)
        throw Failure("\"{0}\" is not a colour", text);
    // The second word scales the alpha: a colour with alpha 0.8 and the factor 0.5 gets 0.4.
    return words.size() == 1 ? *color : color->WithAlpha(color->a * ParseField<float>(words[1]));
}

} // namespace spire
