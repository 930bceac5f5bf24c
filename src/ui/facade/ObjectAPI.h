// The operations of `RenderAPI` on scene objects. On a missing target they do nothing, some after an error line.
#pragma once

#include "ui/facade/Target.h"

namespace spire {

class Button;
class Image;
class ListView;

class ObjectAPI {
public:
    static bool IsNull(Target com) { return !com; }

    static void SetActive(Target com, bool active);
    // The object's own switch.
    static bool GetActive(Target com) { return com && com->IsActive(); }

    static void SetPosition(Target com, Vec3 pos);
    static void SetPositionByOffset(Target com, float dx, float dy, float dz);
    static Vec3 GetPosition(Target com);
    static void SetLocalPosition(Target com, Vec3 pos);
    static Vec3 GetLocalPosition(Target com);
    static void SetScale(Target com, Vec3 scale);
    static Vec3 GetScale(Target com);
    static void SetEulaRotation(Target com, Vec3 rotation);
    static Vec3 GetEulaRotation(Target com);
    static void SetLocalEulaRotation(Target com, Vec3 rotation);
    static Vec3 GetLocalEulaRotation(Target com);
    // To unit scale, unturned, at the origin of its parent or of the world.
    static void ResetTransform(Target com, bool resetLocal);

    static void SetParent(Component* child, Transform* parent, bool worldPositionStays);
    // This form then resets the child's local placement.
    static void SetParent(SceneObject* child, SceneObject* parent, bool worldPositionStays);
    static Transform* GetParent(Target child);
    // A clone beside the original.
    static SceneObject& Instantiate(const SceneObject& src);

    // On the target itself for the empty path, else on the object at that path below it.
    template <class T>
    static T* GetComponent(Target com, std::string_view path = "") {
        return Require(com, "GetComponent") ? Find<T>(com, path) : nullptr;
    }
    template <class T>
    static T* AddComponent(Target com) {
        return com ? &com->AddComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetOrAddComponent(Target com) {
        return com ? &com->GetOrAddComponent<T>() : nullptr;
    }

    static Transform* GetTransform(Target com, std::string_view path = "") { return Find<Transform>(com, path); }
    static Image* GetImage(Target com, std::string_view path = "");
    static Button* GetButton(Target com, std::string_view path = "");
    static ListView* GetList(Target com, std::string_view path = "");

protected:
    template <class T>
    static T* Find(Target com, std::string_view path) {
        const SceneObject* object = com ? com->Find(path) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    // Null, after the operation's error line, for a missing target.
    static Transform* Require(Target com, std::string_view operation);
};

} // namespace spire
