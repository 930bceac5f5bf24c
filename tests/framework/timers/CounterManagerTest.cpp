/*
 * Drives the timer manager frame by frame and records which callbacks fire, in what order, as
 * letters in one string. Each frame moves the clock first and then updates the timers once, since
 * the manager does not run by itself here.
 */
#include "framework/timers/CounterManager.h"

#include "support/EngineTest.h"

namespace spire {
namespace {

class CounterManagerTest : public EngineTest {
protected:
    void Tick(int frames, double length = 0.016) {
        for (int i = 0; i < frames; ++i) {
            Step(1, length);
            m_Timers.Update();
        }
    }

    Action Note(char letter) {
        return [this, letter] { m_Fired += letter; };
    }

    CounterManager& m_Timers = CounterManager::GetInstance();
    std::string m_Fired;
};

TEST_F(CounterManagerTest, CountsWholeMillisecondsAndFiresItsCount) {
    EXPECT_EQ(m_Timers.AddCounter(1000, 2, Note('a')), 1);
    m_Timers.AddCounter(1, 1, nullptr);
    // Each frame is cut to whole milliseconds, so 2000 frames of 0.9 count as nothing. Then 62
    // frames of 16 make 992, still short of 1000, and the next reaches 1008.
    Tick(2000, 0.0009);
    Tick(62);
    EXPECT_EQ(m_Fired, "");
    Tick(1);
    EXPECT_EQ(m_Fired, "a");
    // Eight more seconds bring just one more firing, because the count of 2 is used up.
    Tick(500);
    EXPECT_EQ(m_Fired, "aa");
}

TEST_F(CounterManagerTest, FiresOnceAFrameNewestFirstAndDropsTheSurplus) {
    m_Timers.AddCounter(50, 0, Note('a'));
    m_Timers.AddCounter(50, -1, Note('b'));
    // Six periods pass in this frame, yet each timer fires once and the other 250 milliseconds are
    // dropped. Three frames then make 48, too few, and the fourth makes 64. Counts of 0 and below
    // set no limit.
    Tick(1, 0.3);
    Tick(3);
    EXPECT_EQ(m_Fired, "ba");
    Tick(1);
    EXPECT_EQ(m_Fired, "baba");
}

TEST_F(CounterManagerTest, CallbacksMayAddAndRemoveTimers) {
    m_Timers.AddCounter(0, 0, Note('a'));
    const int64_t removed = m_Timers.AddCounter(0, 0, Note('b'));
    // The id is known only after the call returns, so the callback captures the variable by
    // reference and reads it when it fires.
    int64_t own = 0;
    own = m_Timers.AddCounter(0, 0, [&] {
        m_Timers.RemoveCounter(own);
        m_Timers.RemoveCounter(removed);
        m_Timers.AddCounter(0, 1, Note('d'));
        // The callback has removed its own timer by now but still uses its captures, so the
        // manager must keep a running callback alive until it returns.
        m_Fired += 'c';
    });
    Tick(3);
    // Frame one gives "ca": the newest runs first, "b" is already removed and "d" has to wait.
    // Frame two gives "da", and frame three "a", since "d" fires once.
    EXPECT_EQ(m_Fired, "cadaa");
}

TEST_F(CounterManagerTest, ATimerEndsWithItsOwner) {
    Lifetime owner;
    m_Timers.AddCounter(owner, 0, 0, Note('a'));
    Tick(1);
    // Renewing ends the old lifetime, and the timer bound to it stops without being removed by id.
    owner.Renew();
    Tick(1);
    EXPECT_EQ(m_Fired, "a");
}

} // namespace
} // namespace spire
