#include "ui/facade/ObjectAPI.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ListView.h"

namespace spire {

Transform* ObjectAPI::Require(Target com, std::string_view operation) {
    if (com)
        return &com->GetTransform();
    Log::Error("{0} com is null", operation);
    return nullptr;
}

void ObjectAPI::SetActive(Target com, bool active) {
    if (com)
        com->SetActive(active);
}

void ObjectAPI::SetPosition(Target com, Vec3 pos) {
    if (com)
        com->GetTransform().SetPosition(pos);
}

void ObjectAPI::SetPositionByOffset(Target com, float dx, float dy, float dz) {
    if (com)
        SetPosition(com, GetPosition(com) + Vec3(dx, dy, dz));
}

Vec3 ObjectAPI::GetPosition(Target com) {
    const Transform* transform = Require(com, "GetPosition");
    return transform ? transform->Position() : Vec3();
}

void ObjectAPI::SetLocalPosition(Target com, Vec3 pos) {
    if (com)
        com->GetTransform().SetLocalPosition(pos);
}

Vec3 ObjectAPI::GetLocalPosition(Target com) {
    const Transform* transform = Require(com, "GetLocalPosition");
    return transform ? transform->LocalPosition() : Vec3();
}

void ObjectAPI::SetScale(Target com, Vec3 scale) {
    if (Transform* transform = Require(com, "SetScale"))
        transform->SetLocalScale(scale);
}

Vec3 ObjectAPI::GetScale(Target com) {
    const Transform* transform = Require(com, "GetScale");
    return transform ? transform->LocalScale() : Vec3(1);
}

void ObjectAPI::SetEulaRotation(Target com, Vec3 rotation) {
    if (Transform* transform = Require(com, "SetEulaRotation"))
        transform->SetEulerAngles(rotation);
}

Vec3 ObjectAPI::GetEulaRotation(Target com) {
    const Transform* transform = Require(com, "GetEulaRotation");
    return transform ? transform->EulerAngles() : Vec3();
}

void ObjectAPI::SetLocalEulaRotation(Target com, Vec3 rotation) {
    if (Transform* transform = Require(com, "SetLocalEulaRotation"))
        transform->SetLocalEulerAngles(rotation);
}

Vec3 ObjectAPI::GetLocalEulaRotation(Target com) {
    const Transform* transform = Require(com, "GetLocalEulaRotation");
    return transform ? transform->LocalEulerAngles() : Vec3();
}

void ObjectAPI::ResetTransform(Target com, bool resetLocal) {
    Transform* transform = Require(com, "ResetTransform");
    if (!transform)
        return;
    transform->SetLocalScale(Vec3(1));
    if (resetLocal) {
        transform->SetLocalRotation({});
        transform->SetLocalPosition({});
    } else {
        transform->SetRotation({});
        transform->SetPosition({});
    }
}

void ObjectAPI::SetParent(Component* child, Transform* parent, bool worldPositionStays) {
    if (Require(child, "SetParent"))
        child->GetObject().SetParent(Target(parent), worldPositionStays);
}

void ObjectAPI::SetParent(SceneObject* child, SceneObject* parent, bool worldPositionStays) {
    if (!Require(child, "SetParent"))
        return;
    child->SetParent(parent, worldPositionStays);
    ResetTransform(child, true);
}

Transform* ObjectAPI::GetParent(Target child) {
    const Transform* transform = Require(child, "GetParent");
    return transform ? transform->Parent() : nullptr;
}

SceneObject& ObjectAPI::Instantiate(const SceneObject& src) {
    return Scene::Instantiate(src, src.Parent());
}

Image* ObjectAPI::GetImage(Target com, std::string_view path) {
    return Find<Image>(com, path);
}

Button* ObjectAPI::GetButton(Target com, std::string_view path) {
    return Find<Button>(com, path);
}

ListView* ObjectAPI::GetList(Target com, std::string_view path) {
    return Find<ListView>(com, path);
}

} // namespace spire
