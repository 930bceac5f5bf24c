// A scrolling list that holds objects only for the items in sight.
#pragma once

#include "engine/ui/scroll/ListItem.h"
#include "engine/ui/scroll/ScrollView.h"

namespace spire {

// Makes a list come to rest on the start of an item, and move by one item for a swipe or a notch of the wheel.
struct PageSnapping {
    // The seconds in which it covers about two thirds of the way that is left.
    float smoothing = 0.1f;
    // How near, in canvas units, counts as having arrived.
    float finishThreshold = 1;
};

// The children of the content are its item templates, known by their names. Items may differ in length; across the
// list they keep their template's anchors, unless there are several to a line.
class ListView : public ScrollView {
public:
    // Takes an item with `NewItem`, fills it and returns it. Null leaves the index out.
    using ItemCallback = std::function<ListItem*(ListView& list, int index)>;
    using UpdateCallback = std::function<void(ListItem& item)>;

    void Init(int count, ItemCallback itemCallback, UpdateCallback updateCallback = {});
    void SetSnapping(PageSnapping snapping) { m_Snapping = snapping; }

    // For the callbacks. An unknown name logs an error and gives null.
    ListItem* NewItem(std::string_view templateName);

    int ItemCount() const { return m_Count; }
    // These have called the item callback by the time they return.
    void SetItemCount(int count, bool backToStart = true);
    void RefreshAllShownItems();
    void RefreshItem(int index);
    void MoveToItem(int index);
    // Calls the update callback with each item in sight.
    void UpdateShownItems();

    // Null unless it is in sight.
    ListItem* ShownItem(int index) const;
    // The line that a snapping list last arrived at.
    int Page() const { return m_Page; }

    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Awake() override { Pool(); }
    void LateUpdate() override { Fill(); }

    std::any m_UserData;
    Event<void(int page)> onPageChanged;

private:
    struct Shown {
        int index;
        Handle<ListItem> item;
        bool stale = false;
    };

    void Coast(float seconds) override;
    void AimAt(int page);

    int Axis() const { return Scrolls(1); }
    int CellsPerLine() const { return std::max(m_CellsPerLine, 1); }
    int LineCount() const { return static_cast<int>(m_Starts.size()) - 1; }
    int LineAt(float offset) const;
    float OffsetOf(int line) const;
    ListItemPool* Pool();

    void Fill();
    bool FillOnce();
    ListItem* CallWith(int index, ListItem* offered, const std::function<ListItem*()>& call);
    void Measure(int line);
    void SizeContent();
    void Place(ListItem& item) const;

    float m_Spacing = 0;
    // Before the first item and after the last.
    Vec2 m_Padding;
    int m_CellsPerLine = 1;

    ItemCallback m_ItemCallback;
    UpdateCallback m_UpdateCallback;
    std::optional<ListItemPool> m_Pool;
    int m_Count = 0;
    // Where each line starts, and the last one ends. Lines not yet seen count as long as the first template.
    std::vector<float> m_Starts{0};
    // In the order of their indices.
    std::vector<Shown> m_Shown;
    // Handed out during the callback that is running, and for which index.
    std::vector<Handle<ListItem>> m_Taken;
    std::optional<int> m_Asking;

    std::optional<PageSnapping> m_Snapping;
    int m_Page = 0, m_TargetPage = 0;
};

} // namespace spire
