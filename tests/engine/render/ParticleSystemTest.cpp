/*
 * Checks particle emission, motion and trails by building an emitter from XML attributes, stepping
 * the clock by hand and reading the outcome. Counts come from the system itself, while positions
 * come from submitting it to a fresh draw list and reading the instance matrices back.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/DrawList.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Emitter(std::string_view attributes) {
        return *Build(Format("<node><ParticleSystem {0}/></node>", attributes)).GetComponent<ParticleSystem>();
    }

    // Needs a live particle, as front() on an empty list is undefined. The translation sits in the
    // w column of the three rows.
    static Vec3 FirstPosition(ParticleSystem& system) {
        DrawList list;
        system.Submit(list);
        const auto& rows = list.Movers().front().instances.front().worldRows;
        return {rows[0].w, rows[1].w, rows[2].w};
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndItsRateThenDiesOutUntilItIsShownAgain) {
    ParticleSystem& system = Emitter(R"(delay="0.3" burst="5" rate="8" duration="0.9" life="2")");
    Step(1, 0.25);
    EXPECT_EQ(system.ParticleCount(), 0u);
    Step(6, 0.25);
    EXPECT_EQ(system.ParticleCount(), 13u);
    Wait(2);
    EXPECT_EQ(system.ParticleCount(), 0u);

    system.GetObject().SetActive(false);
    system.GetObject().SetActive(true);
    Step(2, 0.25);
    // The delay counts again: 0.2 of the 0.5 seconds lie past it, enough for the burst of 5 and 2
    // more.
    EXPECT_EQ(system.ParticleCount(), 7u);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFollowTheirEmitterUnlessInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        ParticleSystem& system =
            Emitter(Format(R"(burst="1" life="5" shape="cone" angle="0" speed="3" gravity="4" worldSpace="{0}")",
                           worldSpace ? "true" : "false"));
        Step();
        system.GetTransform().SetLocalPosition({7, 0, 0});
        Step(4, 0.25);
        // After one second z is 3 * 1 and y is -4 * 1 / 2 = -2. Only x tells the two spaces apart,
        // because the burst left the origin before the move.
        EXPECT_LT(Distance(FirstPosition(system), Vec3(worldSpace ? 0 : 7, -2, 3)), 1e-3f) << worldSpace;
    }
}

TEST_F(ParticleSystemTest, ATrailDoesNotBridgeTheJumpOfAReusedEmitter) {
    ParticleSystem& system = Emitter(R"(perUnit="2" loop="true" worldSpace="true")");
    Step();
    system.GetTransform().SetLocalPosition({3, 0, 0});
    Step();
    EXPECT_EQ(system.ParticleCount(), 6u);
    system.Play();
    // Bridging these 47 units at 2 per unit would add 94 particles, so Play() must forget the last
    // position as well as the 6 old particles.
    system.GetTransform().SetLocalPosition({50, 0, 0});
    Step();
    EXPECT_EQ(system.ParticleCount(), 0u);
}

} // namespace
} // namespace spire
