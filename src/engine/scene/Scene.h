// The one running scene: making, finding and destroying its objects. Main thread only.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

class Template;

class Scene {
public:
    // Each puts the new object under `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject& CreateRect(std::string name, SceneObject* parent = nullptr);
    // The copy keeps the original's local placement, and has woken when the call returns.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);

    // At the end of the frame. Null is ignored.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    // The hooks run and handles go null now. The memory still lasts until the end of the frame.
    static void DestroyImmediate(SceneObject* object);

    // Destroys the objects of the old scene that are not kept, and puts the children of `scene`'s root at the top.
    static void Load(const Template& scene);
    static const std::string& Name();
    // The object, which is at the top of the scene, and all below it survive `Load`.
    static void KeepAcrossScenes(SceneObject& object);

    // These find active objects only. A path starts at any object of its first name, shallow ones first.
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);

    template <class T>
    static T* FindComponent() {
        return Top().GetComponentInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        return Top().GetComponentsInChildren<T>();
    }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    // The unnamed object whose children are the top of the scene.
    static SceneObject& Top();
    static void Schedule(Component& component);

    static void StartNewComponents();
    static void Run(FrameStep step);
    static void CarryOutDestruction();
    static void Shutdown();

    static void Finish(SceneObject& object);
};

} // namespace spire
