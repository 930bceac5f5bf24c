/*
 * Swaps the normal kind of battle for one that only counts its calls, and steps the static manager
 * once a frame from a component in the scene. The tests let a known number of frames pass, then
 * compare the counters, the battle clock and the save with what those frames should have left.
 */
#include "battle/driver/BattleManager.h"

#include "engine/scene/Component.h"
#include "framework/save/SaveManager.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

// Counts what the manager asks of it.
class CountingBattle : public IBattle {
public:
    static inline int s_Renders = 0, s_Anys = 0, s_Releases = 0;

    void UpdateRender() override { ++s_Renders; }
    void UpdateAny() override { ++s_Anys; }
    void OnRelease() override { ++s_Releases; }
};

// The manager steps from a component, as the host does it each frame.
class BattleStepper : public Component {
public:
    void Update() override { BattleManager::UpdateRender(); }
};

class BattleManagerTest : public EngineTest {
protected:
    BattleManagerTest() {
        // The manager makes the battle through the creator below, so the counters are static and
        // outlive each test; without this reset a test would start from the last one's counts.
        CountingBattle::s_Renders = CountingBattle::s_Anys = CountingBattle::s_Releases = 0;
        m_Normal = BattleManager::RegisterKind(BattleType::Normal,
                                               [] { return std::unique_ptr<IBattle>(new CountingBattle); });
        Scene::Create("stepper").AddComponent<BattleStepper>();
    }
    // RegisterKind hands back the creator it replaces. Unless that is put back, later tests in the
    // same process would get the counting battle.
    ~BattleManagerTest() override { BattleManager::RegisterKind(BattleType::Normal, m_Normal); }

    BattleManager::Creator m_Normal = nullptr;
    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(BattleManagerTest, TheClockRunsOnlyWhilePlayingButTheAnyStepAndTheStampAlwaysRun) {
    BattleManager::Init(m_Save, BattleType::Normal);
    ASSERT_NE(BattleManager::m_Battle, nullptr);
    EXPECT_EQ(&BattleManager::m_Battle->GetInputMessages(), m_Save.get());
    EXPECT_EQ(SaveManager::GetInstance().GetSaveData(), m_Save);

    Step(10);
    EXPECT_NEAR(BattleManager::m_battleTime, 10 * kFrame, 1e-4);
    EXPECT_EQ(CountingBattle::s_Renders, 10);

    // Pauses are not counted: one resume ends them all.
    BattleManager::Pause();
    BattleManager::Pause();
    Step(5);
    EXPECT_NEAR(BattleManager::m_battleTime, 10 * kFrame, 1e-4);
    EXPECT_EQ(CountingBattle::s_Renders, 10);
    // Ten frames of play and five of pause make 15, while the render step stays at 10.
    EXPECT_EQ(CountingBattle::s_Anys, 15);
    EXPECT_EQ(m_Save->m_BaseData.m_LastOnlineTime, static_cast<int64_t>(std::llround(m_Clock.Utc())));

    BattleManager::Play();
    Step();
    EXPECT_EQ(CountingBattle::s_Renders, 11);
}

TEST_F(BattleManagerTest, DestroyReleasesTheBattleButKeepsItsKind) {
    BattleManager::Init(m_Save, BattleType::Normal);
    Step();
    BattleManager::Destroy();
    EXPECT_EQ(BattleManager::m_Battle, nullptr);
    EXPECT_EQ(CountingBattle::s_Releases, 1);
    EXPECT_EQ(BattleManager::m_BattleType, BattleType::Normal);

    // A kind that nobody makes creates nothing, and a new battle restarts the clock.
    BattleManager::m_battleTime = 5;
    // The clock was set to 5 by hand, so the zero expected below shows that Init resets it even
    // when no battle is made.
    BattleManager::Init(m_Save, BattleType::None);
    EXPECT_EQ(BattleManager::m_Battle, nullptr);
    EXPECT_EQ(BattleManager::m_battleTime, 0);
}

} // namespace
} // namespace spire
