/*
 * Sets and removes marks in the red point tree by path and compares the announcements, in order,
 * with what each change should cause. The fixture turns each event of the shared manager into a
 * line such as "a/b 1", and `Announced` empties that list, so every check sees only what happened
 * since the previous one.
 */
#include "framework/events/EventHF.h"
#include "support/EngineTest.h"
#include "ui/badges/RedPointManager.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RedPointTest : public EngineTest {
protected:
    RedPointTest() {
        EventHF::GetInstance().OnRedPointValueChange.Add(
            [this](const std::string& path, bool red) { m_Announced.push_back(Format("{0} {1}", path, red ? 1 : 0)); });
    }

    // What was announced since the last look.
    std::vector<std::string> Announced() { return std::exchange(m_Announced, {}); }

    RedPointManager& m_Tree = RedPointManager::GetInstance();
    std::vector<std::string> m_Announced;
};

TEST_F(RedPointTest, ALeafMarksItsAncestorsUntilItsLastMarkedSiblingIsCleared) {
    m_Tree.SetRedPointValue("a/b/c", true);
    EXPECT_THAT(Announced(), ElementsAre("a/b/c 1", "a/b 1", "a 1"));
    // "a/b" and "a" are marked already, so only the new leaf is announced, and setting it a second
    // time announces nothing.
    m_Tree.SetRedPointValue("a/b/d", true);
    m_Tree.SetRedPointValue("a/b/d", true);
    EXPECT_THAT(Announced(), ElementsAre("a/b/d 1"));

    m_Tree.SetRedPointValue("a/b/c", false);
    EXPECT_THAT(Announced(), ElementsAre("a/b/c 0"));
    m_Tree.SetRedPointValue("a/b/d", false);
    EXPECT_THAT(Announced(), ElementsAre("a/b/d 0", "a/b 0", "a 0"));

    // "a/b" has children, so its state follows from them: the call is refused with an error and
    // the value stays False.
    m_Tree.SetRedPointValue("a/b", true);
    EXPECT_THAT(Announced(), IsEmpty());
    EXPECT_THAT(m_Log.Errors(), ElementsAre("只能设置最底层红点的状态,路径:a/b"));
    EXPECT_EQ(m_Tree.GetRedPoint("a/b")->ToString(), "Name: b, Path: a/b, Value: False, Parent: a, ChildCount: 2");
}

TEST_F(RedPointTest, RemovingAnnouncesTheWholeBranchAsClearButKeepsItsMarks) {
    m_Tree.SetRedPointValue("a/b/c", true);
    // Asking for an unknown path answers false, yet creates its nodes.
    EXPECT_FALSE(m_Tree.GetRedPointValue("x/y"));
    EXPECT_NE(m_Tree.GetRedPoint("x")->GetChild("y"), nullptr);
    Announced();

    m_Tree.RemoveRedPoint("a");
    m_Tree.RemoveRedPoint("nowhere");
    m_Tree.RemoveRedPoint("");
    // Removal announces from the top down, while marking went from the leaf up.
    EXPECT_THAT(Announced(), ElementsAre("a 0", "a/b 0", "a/b/c 0"));
    EXPECT_TRUE(m_Tree.GetRedPointValue("a/b/c"));

    EXPECT_FALSE(m_Tree.GetRedPointValue(""));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("红点路径不能为空！！！"));
}

} // namespace
} // namespace spire
