/*
 * Checks scrolling by drag, coasting and wheel, and lists that build only the items in sight. A
 * list asks a callback for the item at an index, and the fixture records those indices, so a test
 * can tell both what is shown and what was requested. Drags given a pause hold the finger still
 * before release, which leaves no speed to coast with. Middles are measured from the centre of a
 * view that reaches from -200 to 200.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/scroll/ListView.h"

namespace spire {
namespace {

using testing::ElementsAre;

class ScrollTest : public UiTest {
protected:
    // 400 units square.
    static std::string ListXml(std::string_view name, bool vertical, std::string_view items,
                               std::string_view more = "") {
        return Format(R"(<rect name="{0}" size="400"><Image/><Mask/><ListView content="content" direction="{1}" {4}/>
                         <rect name="content" anchor="{2}">{3}</rect></rect>)",
                      name, vertical ? "vertical" : "horizontal", vertical ? "stretch-x top" : "stretch-y left", items,
                      more);
    }

    ListView& ShowList(bool vertical, std::string_view items, int count, std::string_view more = "") {
        Show(ListXml("list", vertical, items, more));
        ListView& list = Get<ListView>("list");
        // Init() asks for items at once, so a test that changes m_TemplateOf must do so before it
        // calls ShowList().
        list.Init(count, [this](ListView& self, int index) {
            m_Asked.push_back(index);
            return self.NewItem(m_TemplateOf(index));
        });
        return list;
    }

    std::vector<int> m_Asked;
    std::function<const char*(int)> m_TemplateOf = [](int) { return "item"; };
};

TEST_F(ScrollTest, DragsCoastsSpringsBackAndFollowsTheWheel) {
    Show(R"(<rect name="view" size="400"><Image/><ScrollView content="content"/>
            <rect name="content" anchor="top" size="400 2400"/></rect>)");
    ScrollView& view = Get<ScrollView>("view");
    Vec2 reported;
    view.onValueChanged.Add([&](Vec2 position) { reported = position; });

    Drag({0, -100}, {50, 100}, 0.5);
    Wait(1);
    EXPECT_THAT(view.Offset(), IsNear(Vec2(0, 180))) << "the first step only begins the drag";
    Drag({0, -100}, {0, 100});
    Wait(0.2);
    const float coasted = view.Offset().y;
    // The drag alone ends at 180 + 180 = 360; the rest is coasting.
    EXPECT_GT(coasted, 420);
    Tap({0, 0});
    Wait(1);
    EXPECT_NEAR(view.Offset().y, coasted, 0.01) << "a touch stops it";

    view.ScrollTo({0, 0});
    Drag({0, 150}, {0, -150}, 0.5);
    // Pulled beyond the start, the content follows with resistance: less than 150 for a drag of
    // 300. It springs back once released.
    EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-30), testing::Gt(-150)));
    Wait(1);
    EXPECT_EQ(view.Offset().y, 0);
    TurnWheel({0, 0}, -99);
    // The wheel stops at the end, 2400 - 400, where the reported position is 0.
    EXPECT_EQ(view.Offset().y, 2000);
    EXPECT_EQ(reported.y, 0);
}

TEST_F(ScrollTest, ALongListHoldsOnlyWhatIsInSight) {
    ListView& list = ShowList(true, R"(<rect name="item" size="400 90"/>)", 5000, R"(spacing="10")");
    EXPECT_THAT(m_Asked, ElementsAre(0, 1, 2, 3));
    for (int i = 0; i < 5; ++i)
        Drag({0, -190}, {0, 190});
    list.MoveToItem(4000);
    // The item is put at the top of the view: 200 - 45 = 155.
    EXPECT_THAT(MiddleOf(list.ShownItem(4000)->GetObject()), IsNear(Vec2(0, 155)));
    // Items out of sight are reused, so the children stay few even after a jump over thousands.
    EXPECT_LE(Named("content").Children().size(), 7u);

    const ListItem* item = list.ShownItem(4001);
    m_Asked.clear();
    list.RefreshItem(4001);
    // Item 7 is out of sight, so the callback is not asked for it. Item 4001 is asked for and
    // filled in place, in the same object.
    list.RefreshItem(7);
    EXPECT_EQ(list.ShownItem(4001), item);
    list.SetItemCount(2);
    EXPECT_THAT(m_Asked, ElementsAre(4001, 0, 1));
    EXPECT_EQ(list.GetObject().GetComponentsInChildren<ListItem>().size(), 2u);
    list.SetItemCount(0);
    EXPECT_FALSE(list.GetComponentInChildren<ListItem>());
}

TEST_F(ScrollTest, ItemsOfOtherLengthsNeverMakeTheListJump) {
    m_TemplateOf = [](int index) { return index % 2 ? "tall" : "item"; };
    ListView& list = ShowList(true, R"(<rect name="item" size="50"/><rect name="tall" size="130"/>)", 100);
    // Lengths of 50 and 130 lie above it: 200 - 180 - 25 = -5.
    EXPECT_THAT(MiddleOf(list.ShownItem(2)->GetObject()), IsNear(Vec2(0, -5)));

    list.MoveToItem(50);
    Drag({0, 150}, {0, -150}, 0.5);
    // The items above come into sight during the drag, and only then are their lengths known. Item
    // 50 must still move by just the 270 of the drag, whose first step of 30 is lost.
    EXPECT_THAT(MiddleOf(list.ShownItem(50)->GetObject()), IsNear(Vec2(0, 175 - 270)));
    list.MoveToItem(99);
    // The last item cannot reach the top, as the list ends there. It rests on the lower edge: -200
    // + 65.
    EXPECT_THAT(MiddleOf(list.ShownItem(99)->GetObject()), IsNear(Vec2(0, -135)));
}

TEST_F(ScrollTest, SeveralCellsShareALine) {
    ListView& list = ShowList(true, R"(<rect name="item" size="90"/>)", 9, R"(cellsPerLine="4")");
    // Index 7 is the fourth cell of the second line. Columns are 400 / 4 = 100 wide, while lines
    // are as high as the item, 90.
    EXPECT_THAT(MiddleOf(list.ShownItem(7)->GetObject()), IsNear(Vec2(150, 65)));
    EXPECT_THAT(MiddleOf(list.ShownItem(8)->GetObject()), IsNear(Vec2(-150, -25)));
    EXPECT_FALSE(list.ShownItem(9));
}

TEST_F(ScrollTest, NestedListsShareDragsByDirection) {
    Show(ListXml("rows", true, ListXml("row", false, R"(<rect name="item"/>)")));
    ListView& rows = Get<ListView>("rows");
    rows.Init(3, [](ListView& list, int) {
        ListItem* row = list.NewItem("row");
        row->GetComponent<ListView>()->Init(20, [](ListView& cells, int) { return cells.NewItem("item"); });
        return row;
    });
    const ListView& cells = *rows.ShownItem(0)->GetComponent<ListView>();
    // Each drag strays a little to the other axis, but goes whole to the list whose direction it
    // mostly follows.
    Drag({100, 0}, {-100, 30}, 0.5);
    Drag({0, 0}, {-30, 200}, 0.5);
    EXPECT_THAT(cells.Offset(), IsNear(Vec2(180, 0)));
    EXPECT_THAT(rows.Offset(), IsNear(Vec2(0, 180)));
    TurnWheel({0, 100}, 1);
    // The inner list scrolls sideways and passes the wheel on to the rows.
    EXPECT_LT(rows.Offset().y, 100);
}

TEST_F(ScrollTest, PagesSnap) {
    ListView& list = ShowList(false, R"(<rect name="item" size="400"/>)", 3);
    list.SetSnapping({0.05f, 50});
    std::vector<int> pages;
    list.onPageChanged.Add([&](int page) { pages.push_back(page); });
    // Distance, pause before release, and where the list comes to rest. A slow swipe goes to the
    // nearest page, so 100 falls back and 300 moves on; a quick one of 100 is enough to turn the
    // page. The fourth finds no page after the last.
    const std::tuple<float, double, float> swipes[] = {
        {-100, 0.5, 0}, {-100, 0, 400}, {-300, 0.5, 800}, {-300, 0, 800}, {100, 0, 400}};
    for (const auto& [distance, pause, rest] : swipes) {
        Drag({-distance / 2, 0}, {distance / 2, 0}, pause);
        Wait(1);
        EXPECT_EQ(list.Offset().x, rest) << distance;
    }
    TurnWheel({0, 0}, 1);
    // Falling back to the same page, or pushing against the end, reports nothing.
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 0));
}

TEST_F(ScrollTest, CallbacksMayLeaveItemsOutRedrawThemAndChangeTheList) {
    Show(ListXml("list", true, R"(<rect name="item"/>)"));
    ListView& list = Get<ListView>("list");
    const auto fill = [](ListView& self, int index) {
        ListItem* item = self.NewItem("item");
        // Index 4 is reached because the skipped item takes no room. Cutting the count to 3 at
        // that moment changes the list while it is still being filled.
        if (index == 4)
            self.SetItemCount(3);
        // The item was already taken when null is returned, so the list has to put it away again.
        return index == 1 ? nullptr : item;
    };
    // While an item is redrawn, NewItem() must hand back that very item, so the same fill function
    // serves for building and for redrawing.
    list.Init(9, fill, [&](ListItem& item) { EXPECT_EQ(fill(item.List(), item.Index()), &item); });
    list.UpdateShownItems();
    EXPECT_EQ(list.GetObject().GetComponentsInChildren<ListItem>().size(), 2u);
    // Item 2 follows item 0 directly: 200 - 100 - 50 = 50.
    EXPECT_THAT(MiddleOf(list.ShownItem(2)->GetObject()), IsNear(Vec2(0, 50)));

    // An unknown template name gives one logged error instead of an item.
    list.Init(1, [](ListView& self, int) { return self.NewItem("misspelt"); });
    EXPECT_EQ(Log::ErrorCount(), 1);
}

} // namespace
} // namespace spire
