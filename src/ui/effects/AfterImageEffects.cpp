/*
 * Takes baked copies of a moving model at intervals and draws them with falling alpha until their
 * time is up. `Update` adds to the timer, lets `CreateAfterImage` take a copy when one is due,
 * then ages and draws the list. While the effect is off nothing is drawn, and copies already taken
 * stay in the list until it runs again.
 */
#include "ui/effects/AfterImageEffects.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<AfterImageEffects> s_AfterImageEffects("AfterImageEffects");

// The rows of `kModes` must keep the order of `RenderingMode`, as the mode is used as the index.
struct ModeSettings {
    BlendMode blend;
    int queue;
    std::string_view keyword;
};

// By `RenderingMode`. All shaders write premultiplied colour, so the last two blend alike.
constexpr std::array<ModeSettings, 4> kModes{{{BlendMode::Opaque, -1, ""},
                                              {BlendMode::Opaque, 2450, "_ALPHATEST_ON"},
                                              {BlendMode::Alpha, 3000, "_ALPHABLEND_ON"},
                                              {BlendMode::Alpha, 3000, "_ALPHAPREMULTIPLY_ON"}}};

} // namespace

void AfterImageEffects::CreateAfterImage() {
    if (!m_Renderer || m_Time < m_IntervalTime)
        return;
    // Restarts from zero and not from the remainder. With an interval of 0.2 and frames of 0.15, a
    // copy is taken at every second frame.
    m_Time = 0;
    // Each trail image fades by itself, so it needs its own material, and the model's must stay as
    // it is.
    const auto material = m_Renderer->GetMaterial()->Copy();
    SetMaterialRenderingMode(*material, RenderingMode::Fade);
    m_AfterImageList.push_back(
        {m_Renderer->BakePose(), material, GetTransform().WorldMatrix(), m_InitialAlpha, Time::Real(), m_SurvivalTime});
}

void AfterImageEffects::UpdateAfterImage() {
    const auto age = [](const AfterImage& image) { return static_cast<float>(Time::Real() - image.startTime); };
    // Comes before the fading, so the age is below the duration there: the factor stays above 0,
    // and a duration of 0 is never divided by.
    std::erase_if(m_AfterImageList, [&](const AfterImage& image) { return age(image) >= image.duration; });
    for (AfterImage& image : m_AfterImageList) {
        if (image.material->HasProperty(Material::kColor)) {
            // Applied to the alpha that earlier frames have left: with a duration of 1, an alpha
            // of 0.8 at age 0.25 becomes 0.6.
            image.alpha *= 1 - age(image) / image.duration;
            image.material->SetColor(m_AfterImageColor.WithAlpha(image.alpha));
        }
        Graphics::DrawMesh(image.mesh, image.matrix, image.material, GetObject().Layer());
    }
}

void AfterImageEffects::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    if (static_cast<size_t>(mode) >= kModes.size())
        return;
    const ModeSettings& chosen = kModes[static_cast<size_t>(mode)];
    material.SetBlend(chosen.blend, chosen.blend == BlendMode::Opaque);
    material.SetRenderQueue(chosen.queue);
    for (const ModeSettings& settings : kModes) {
        // Also switches off the keywords of the other modes, so that a material can change from
        // one mode to another.
        if (!settings.keyword.empty())
            material.SetKeyword(settings.keyword, &settings == &chosen);
    }
}

void AfterImageEffects::Describe(Fields& fields) {
    fields("on", m_OpenAfterImage);
    fields("color", m_AfterImageColor);
    fields("life", m_SurvivalTime);
    fields("interval", m_IntervalTime);
    fields("alpha", m_InitialAlpha);
}

void AfterImageEffects::Update() {
    // Without a renderer the switch itself goes off, and it stays off until it is set again.
    m_OpenAfterImage = m_OpenAfterImage && m_Renderer;
    if (!m_OpenAfterImage)
        return;
    m_Time += Time::Delta();
    CreateAfterImage();
    UpdateAfterImage();
}

} // namespace spire
