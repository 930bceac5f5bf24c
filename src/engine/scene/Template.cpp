/*
 * Turns an XML element into a detached tree of objects. `Builder` first walks the elements, where
 * `Placement` reads the attributes of each object and applies them, and components are made but
 * only noted down. It then goes through that list and reads the components' own fields, when the
 * whole tree exists. A `Failure` on the way ends the build, and the unfinished tree goes with it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterAsset<Template> s_Template;

struct Anchors {
    Vec2 min, max;
};

// Words such as "top left" or "stretch-x bottom", or the numbers of one point or of both.
Anchors ParseAnchors(std::string_view text) {
    // Axis 0 is x and 1 is y. With -1 the word is accepted but changes nothing, so "center" leaves
    // an axis at 0.5 or at what an earlier word gave it.
    struct Word {
        std::string_view name;
        int axis;
        float min, max;
    };
    constexpr Word kWords[] = {{"left", 0, 0, 0},    {"right", 0, 1, 1},     {"bottom", 1, 0, 0},
                               {"top", 1, 1, 1},     {"stretch-x", 0, 0, 1}, {"stretch-y", 1, 0, 1},
                               {"stretch", 0, 0, 1}, {"stretch", 1, 0, 1},   {"center", -1, 0, 0}};

    const auto words = Words(text);
    if (!words.empty() && ParseNumber<float>(words[0])) {
        // Four numbers are the lower point and then the upper one; otherwise one point serves as
        // both, so "0 1" gives (0, 1) twice.
        const Vec4 both =
            words.size() == 4 ? ParseField<Vec4>(text) : Vec4(ParseField<Vec2>(text), ParseField<Vec2>(text));
        return {{both.x, both.y}, {both.z, both.w}};
    }
    Anchors anchors{Vec2(0.5f), Vec2(0.5f)};
    for (const std::string_view word : words) {
        bool known = false;
        // Runs through the whole table, because "stretch" has an entry for each axis. "top left"
        // ends with both points at (0, 1), and "stretch-x bottom" with (0, 0) and (1, 0).
        for (const Word& candidate : kWords) {
            known |= candidate.name == word;
            if (candidate.name == word && candidate.axis >= 0) {
                anchors.min[candidate.axis] = candidate.min;
                anchors.max[candidate.axis] = candidate.max;
            }
        }
        if (!known)
            throw Failure("\"{0}\" is not left, right, top, bottom, center, stretch, stretch-x or stretch-y", word);
    }
    return anchors;
}

// The attributes of a <node> or <rect>.
struct Placement {
    bool isRect = false;
    std::string name, tag, layer;
    bool active = true;
    Vec3 position, rotation, scale{1};

    std::string anchor, pivot;
    Vec2 anchoredPosition;
    std::optional<Vec2> size;
    // Left, bottom, right, top.
    Vec4 inset;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", active);
        fields("rot", rotation);
        fields("scale", scale);
        if (!isRect)
            return fields("pos", position);
        fields("pos", anchoredPosition);
        fields("z", position.z);
        fields("anchor", anchor);
        fields("pivot", pivot);
        fields("size", size);
        fields("inset", inset);
    }

    // A stretched axis fills its anchors less the inset. Any other takes the size.
    RectLayout Layout() const {
        const Anchors anchors = ParseAnchors(anchor);
        const bool stretched[] = {anchors.min.x != anchors.max.x, anchors.min.y != anchors.max.y};
        RectLayout layout{anchors.min, anchors.max};
        for (int axis = 0; axis < 2; ++axis) {
            const float edge = anchors.min[axis];
            // A control anchored to an edge gets its pivot on that edge: "top left" gives (0, 1),
            // so that its own corner lies in the parent's corner. Other axes take the middle.
            layout.pivot[axis] = !stretched[axis] && (edge == 0 || edge == 1) ? edge : 0.5f;
        }
        if (!pivot.empty())
            layout.pivot = ParseAnchors(pivot).min;

        // Needs the final pivot. An inset of 10 on the left and 30 on the right gives a size delta
        // of -40, and with a pivot of 0.5 a position of 10 - 20 = -10.
        layout.SetOffsets({inset.x, inset.y}, {-inset.z, -inset.w});
        for (int axis = 0; axis < 2; ++axis) {
            if (!stretched[axis]) {
                layout.position[axis] = 0;
                layout.sizeDelta[axis] = size.value_or(RectLayout().sizeDelta)[axis];
            }
        }
        // Added on stretched axes too, where it shifts the control without resizing it.
        layout.position += anchoredPosition;
        return layout;
    }

    void ApplyTo(SceneObject& object) const {
        // Without a layer of its own the object keeps the one that `MakeObject` has given it.
        if (!layer.empty()) {
            const auto number = Layers::FromName(layer);
            if (!number)
                throw Failure("there is no layer \"{0}\"", layer);
            object.SetLayer(*number);
        }
        object.SetName(name);
        object.SetTag(tag);
        object.SetActive(active);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalEulerAngles(rotation);
        object.GetTransform().SetLocalScale(scale);
        // Comes after `SetLocalPosition`, for which only z was read from a rectangle's attributes,
        // so that the layout has the last word.
        if (isRect)
            object.GetRect()->SetLayout(Layout());
    }
};

bool IsObject(const Element& element) {
    return element.name == "node" || element.name == "rect";
}

// Adds the element's place in the source to a `Failure` from code that knows nothing of elements.
template <class Step>
decltype(auto) At(const Element& element, Step step) {
    try {
        return step();
    } catch (const Failure& failure) {
        throw element.Error("{0}", failure.what());
    }
}

// Makes every object and component first, so that a field may refer to one that is written further down.
class Builder {
public:
    std::unique_ptr<SceneObject> Build(const Element& root, Bundle* bundle) {
        if (!IsObject(root))
            throw root.Error("a template begins with a <node> or a <rect>");
        auto object = MakeObject(root, root.name == "rect" ? Layers::kUI : Layers::kDefault);
        for (const auto& [component, element] : m_Components) {
            bool enabled = true;
            Fields fields = Fields::Of(*component);
            // The switch is not one of the component's own fields, so it is read into a local and
            // set afterwards.
            fields("enabled", enabled);
            fields.Read(*element, {bundle, &component->GetObject()});
            component->SetEnabled(enabled);
        }
        return object;
    }

private:
    std::unique_ptr<SceneObject> MakeObject(const Element& element, int inheritedLayer) {
        Placement placement{.isRect = element.name == "rect"};
        // Passed on without the children, which are objects and components here and not fields of
        // the placement.
        Fields::Of(placement).Read({element.name, element.attributes, {}, element.text, element.where});

        using enum SceneObject::Shape;
        auto object = std::make_unique<SceneObject>("", placement.isRect ? Rectangle : Point);
        object->SetLayer(inheritedLayer);
        At(element, [&] { placement.ApplyTo(*object); });

        for (const Element& child : element.children) {
            // Children inherit the layer as it stands after `ApplyTo`, so one attribute covers
            // everything below it that names no other.
            if (IsObject(child))
                object->Adopt(MakeObject(child, object->Layer()));
            else
                m_Components.emplace_back(At(child, [&] { return &AddComponent(*object, child.name); }), &child);
        }
        return object;
    }

    static Component& AddComponent(SceneObject& object, std::string_view name) {
        Component& component = object.AddComponent(ComponentType::Named(name));
        // Checked on the component that was made, which catches a <Transform> and any class
        // derived from it.
        if (dynamic_cast<Transform*>(&component))
            throw Failure("an object has its transform already");
        return component;
    }

    std::vector<std::pair<Component*, const Element*>> m_Components;
};

} // namespace

Template::Template(const Element& root, Bundle* bundle) : m_Root(Builder().Build(root, bundle)) {}

std::shared_ptr<Template> Template::Load(const AssetSource& source) {
    return std::make_shared<Template>(source.Xml(), &source.bundle);
}

} // namespace spire
