/*
 * Emits, ages and draws particles. A particle keeps the values of its birth, and only its age
 * changes: LateUpdate raises it, removes what has outlived its life and then emits what is due, so
 * new particles start at age 0. Submit works out each position and size afresh from that age, with
 * no state carried between frames. Restart resets the clock, the burst, the owed fraction and the
 * last position together, as EmitDue relies on all four.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/frame/DrawList.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<ParticleSystem> s_ParticleSystem("ParticleSystem");

constexpr int kMostParticles = 500;

float Draw(Vec2 range) {
    return Random::Ornament().Range(range.x, range.y);
}

// Evenly among the directions within `degrees` of +z.
Vec3 DrawDirection(float degrees) {
    // Equal steps in z cut equal areas from a sphere, so an even z gives even directions. For 180
    // degrees it runs from -1 to 1, which is the whole sphere.
    const float z = Draw({std::cos(glm::radians(degrees)), 1});
    const float around = Draw({0, 2 * kPi});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - z * z)), z};
}

Ray DrawStart(const ParticleSettings& settings) {
    const bool inCone = settings.shape == EmitterShape::Cone || settings.shape == EmitterShape::Fountain;
    const Vec3 way = DrawDirection(inCone ? settings.angle : 180);
    const Vec2 outward = Normalized(Vec2(way));
    // The square root makes a disc evenly filled: half of the draws land within 0.71 of the
    // radius, which encloses half of the area.
    const float reach = settings.radius * std::sqrt(Draw({0, 1}));
    const Vec3 level(outward.x, 0, outward.y);
    switch (settings.shape) {
    case EmitterShape::Cone:
        return {{outward * reach, 0}, way};
    case EmitterShape::Fountain:
        // Swapping y and z turns the cone about +z into one about +y.
        return {level * reach, {way.x, way.z, way.y}};
    case EmitterShape::Ring:
        return {level * settings.radius, level};
    case EmitterShape::Sphere:
        break;
    }
    return {way * reach, way};
}

// The length of the x axis stands for all three, so an uneven scale counts only by its x.
float ScaleOf(const Transform& transform) {
    return Length(Vec3(transform.WorldMatrix()[0]));
}

} // namespace

void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("burst", burst);
    fields("rate", rate);
    fields("perUnit", perUnit);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("worldSpace", worldSpace);
    fields("life", life);
    fields("speed", speed);
    fields("size", size);
    fields("roll", roll);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("colors", colors);
    fields("facing", facing);
    fields("stretch", stretch);
    fields("mesh", mesh);
}

void ParticleSystem::Play() {
    GetObject().ForEach([](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->IsRunning())
                system->Restart(true);
        }
    });
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        system->m_Emitting = false;
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_Particles.empty())
        return;
    const Color tint = GetMaterial()->GetColor() * m_Tint;
    Batch& batch = list.BatchFor(m_Settings.mesh ? m_Settings.mesh : Mesh::Quad(), GetMaterial(), {m_SortingOrder});
    for (const Particle& particle : m_Particles) {
        const Vec4 aged = m_Settings.colorOverLife.At(particle.age / particle.life);
        batch.Add(Place(particle, list.CameraRotation()),
                  tint * particle.color * Color{aged.r, aged.g, aged.b, aged.a});
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnEnable", m_PlayOnEnable);
    m_Settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Restart(m_PlayOnEnable);
}

void ParticleSystem::LateUpdate() {
    for (Particle& particle : m_Particles)
        particle.age += Time::Delta();
    // Removing these before drawing keeps age / life below 1 for the curves.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_Emitting)
        EmitDue(Time::Delta());
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    static const auto s_Disc = [] {
        auto material = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
        material->SetKeyword("DISC", true);
        material->SetFloat("_Softness", 0.2f);
        return material;
    }();
    return m_Settings.mesh ? Renderer::DefaultMaterial() : s_Disc;
}

void ParticleSystem::Restart(bool emitting) {
    m_Particles.clear();
    m_Emitting = m_BurstDue = emitting;
    m_Time = -m_Settings.delay;
    m_Owed = 0;
    m_LastPosition.reset();
}

void ParticleSystem::EmitDue(float elapsed) {
    m_Time += elapsed;
    // During the delay no position is recorded, so movement in that time leaves no trail.
    if (m_Time < 0)
        return;
    if (std::exchange(m_BurstDue, false)) {
        for (int i = std::min(m_Settings.burst, kMostParticles); i > 0; --i)
            Emit({});
    }

    Vec3 back;
    if (m_Settings.worldSpace) {
        const Vec3 here = GetTransform().Position();
        // Points from here to where the emitter was at the last call. The first call after a
        // restart has no earlier position and gets zero.
        back = std::exchange(m_LastPosition, here).value_or(here) - here;
    }
    // At a rate of 30 and 60 frames a second each frame adds 0.5, so a particle comes out every
    // second frame. With 3.5 owed, three come out at 2.5 / 3.5, 1.5 / 3.5 and 0.5 / 3.5 of the way
    // back, and 0.5 stays owed. The upper limit bounds the loop after a long frame or a jump.
    m_Owed =
        glm::clamp(m_Owed + m_Settings.rate * elapsed + m_Settings.perUnit * Length(back), 0.f, 1.f * kMostParticles);
    // Spread along the way that the emitter came, so that a trail has no gaps.
    for (const float count = m_Owed; m_Owed >= 1; --m_Owed)
        Emit(back * ((m_Owed - 1) / count));

    // Checked after emitting, so even a duration of 0 lets its burst out. A loop starts again at 0
    // with a new burst, and so waits for the delay only once.
    if (m_Time >= m_Settings.duration) {
        m_Emitting = m_BurstDue = m_Settings.loop;
        m_Time = 0;
    }
}

void ParticleSystem::Emit(Vec3 worldOffset) {
    if (m_Particles.size() >= kMostParticles)
        return;
    const ParticleSettings& settings = m_Settings;
    const Ray start = DrawStart(settings);
    const int colors = static_cast<int>(settings.colors.size());
    Particle particle{.origin = start.origin,
                      .velocity = start.direction * Draw(settings.speed),
                      .age = 0,
                      .life = std::max(Draw(settings.life), 1e-3f),
                      .size = Draw(settings.size),
                      .roll = Draw(settings.roll),
                      .spin = Draw(settings.spin),
                      .color = colors ? settings.colors[Random::Ornament().Range(0, colors)] : kWhite};
    // Fixed in the world at birth, so the particle stays behind when the emitter moves. Otherwise
    // Place applies the object's current matrix at each draw.
    if (settings.worldSpace) {
        particle.origin = GetTransform().ToWorld(particle.origin) + worldOffset;
        particle.velocity = GetTransform().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    m_Particles.push_back(particle);
}

Mat4 ParticleSystem::Place(const Particle& particle, Quat camera) const {
    const ParticleSettings& settings = m_Settings;
    const Mat4 space = settings.worldSpace ? Mat4(1) : GetTransform().WorldMatrix();
    const float scale = ScaleOf(GetTransform()), age = particle.age;
    // Drag makes the speed fall as exp(-drag * age), and `travel` is the sum of that over time.
    // With a drag of 2 at age 1 it is (1 - 0.135) / 2 = 0.43 instead of 1. No drag needs its own
    // case, since it would divide by zero.
    const float slowing = std::exp(-settings.drag * age);
    const float travel = settings.drag > 0 ? (1 - slowing) / settings.drag : age;
    // Gravity ignores drag. At gravity 10, scale 1 and age 2 the fall speed is 20, and the drop is
    // 20 * (2 / 2) = 20.
    const Vec3 fallSpeed = kUp * (-settings.gravity * scale * age);
    const Vec3 position = TransformPoint(space, particle.origin + particle.velocity * travel) + fallSpeed * (age / 2);

    Vec3 size = Vec3(settings.sizeOverLife.At(age / particle.life).x * particle.size * scale);
    const float roll = particle.roll + particle.spin * age;
    switch (settings.facing) {
    case ParticleFacing::Camera:
        return ComposeMatrix(position, camera * AngleAxis(roll, kForward), size);
    case ParticleFacing::Ground:
        return ComposeMatrix(position, FromEuler({90, roll, 0}), size);
    case ParticleFacing::Tumble:
        // The middle angle stays fixed for life but differs with the starting roll, so pieces with
        // the same spin still turn differently.
        return ComposeMatrix(position, FromEuler({roll, particle.roll * 7, roll * 0.6f}), size);
    case ParticleFacing::Flight:
        break;
    }
    // The velocity as the camera sees it, with the fall included. The quad's x axis is turned
    // along it, which is why only x is stretched; roll and spin play no part.
    const Vec3 seen = Inverse(camera) * (Vec3(space * Vec4(particle.velocity * slowing, 0)) + fallSpeed);
    size.x *= settings.stretch;
    return ComposeMatrix(position, camera * AngleAxis(glm::degrees(std::atan2(seen.y, seen.x)), kForward), size);
}

} // namespace spire
