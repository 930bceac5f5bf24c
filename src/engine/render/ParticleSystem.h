// Sparks, smoke and debris. A particle's whole flight follows from its birth, so only drawing works it out.
#pragma once

#include "engine/animation/Keys.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace spire {

// Where particles start and which way they go: every way from a ball, forward (+z) or upward from a disc within
// `angle`, or level and outward from a circle.
enum class EmitterShape { Sphere, Cone, Fountain, Ring };

constexpr auto EnumNames(EmitterShape) {
    return std::array{"sphere", "cone", "fountain", "ring"};
}

// Flat towards the camera; the same, drawn out along its flight; flat on the ground; or turning about every axis.
enum class ParticleFacing { Camera, Flight, Ground, Tumble };

constexpr auto EnumNames(ParticleFacing) {
    return std::array{"camera", "flight", "ground", "tumble"};
}

// Pairs are the least and the most of a random value. docs/models.md explains each.
struct ParticleSettings {
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    float perUnit = 0;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    bool worldSpace = false;

    Vec2 life{1}, speed, size{1}, roll{0, 360}, spin;
    float gravity = 0;
    float drag = 0;
    Keys sizeOverLife{Vec4(1)};
    Keys colorOverLife{Vec4(1)};
    std::vector<Color> colors;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 3;
    std::shared_ptr<Mesh> mesh;

    void Describe(Fields& fields);
};

class ParticleSystem : public Renderer {
public:
    // Each also acts on the active systems below it. `Play` starts over, without the particles from before.
    void Play();
    // Particles that are under way fly on.
    void Stop();

    bool IsEmitting() const { return m_Emitting; }
    size_t ParticleCount() const { return m_Particles.size(); }

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    bool m_PlayOnEnable = true;

private:
    struct Particle {
        Vec3 origin, velocity;
        float age, life, size, roll, spin;
        Color color;
    };

    std::shared_ptr<Material> DefaultMaterial() const override;

    void Restart(bool emitting);
    void EmitDue(float elapsed);
    void Emit(Vec3 worldOffset);
    Mat4 Place(const Particle& particle, Quat camera) const;

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_BurstDue = false;
    // Negative during the delay.
    float m_Time = 0;
    // The fraction of a particle that the rates have not yet let out.
    float m_Owed = 0;
    std::optional<Vec3> m_LastPosition;
};

} // namespace spire
