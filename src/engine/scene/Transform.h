// Where an object stands, how it is turned and how large it is.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace spire {

class Transform : public Component {
public:
    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalScale() const { return m_Scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_Rotation); }

    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    // Exact unless a parent is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    const Mat4& WorldMatrix() const {
        if (m_Stale)
            Refresh();
        return m_World;
    }
    // Differs from an earlier reading whenever the world matrix may, so that others can keep what they derive from it.
    uint32_t WorldVersion() const { return WorldMatrix(), m_WorldVersion; }

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Null at the top of the scene.
    Transform* Parent() const;

protected:
    friend class SceneObject;

    virtual void CopyPlacement(const Transform& original);
    virtual void FollowParent() { MarkStale(); }

private:
    void MarkStale();
    void Refresh() const;

    Vec3 m_Position;
    Quat m_Rotation;
    Vec3 m_Scale{1};
    mutable Mat4 m_World{1};
    mutable uint32_t m_WorldVersion = 0;
    // Whatever lies below a stale transform is stale too.
    mutable bool m_Stale = true;
};

} // namespace spire
