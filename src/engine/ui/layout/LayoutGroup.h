// Components that place the active children of their object: in a row, in a column or in a grid.
#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutController.h"

namespace spire {

class LayoutGroup : public LayoutController, public Measurable {
public:
    float PreferredWidth() override;
    float PreferredHeight() override;

    void Describe(Fields& fields) override;

protected:
    // Both may read `m_Children`. `area` is the room inside the padding.
    virtual Vec2 Measure(Vec2 area) const = 0;
    virtual void PlaceChildren(Vec2 area) const = 0;

    // `corner` is the child's top left one, measured right and down from that of the area.
    void Place(RectTransform& child, Vec2 corner, Vec2 size) const;

    std::vector<RectTransform*> m_Children;
    Vec2 m_Spacing;
    Alignment m_Alignment = Alignment::Center;

private:
    void Arrange(RectTransform& rect) final;
    Vec2 PreferredSize();
    Vec2 Padding() const { return {m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w}; }
    void FindChildren();

    // Left, bottom, right, top.
    Vec4 m_Padding;
};

// The children keep their sizes, unless told to fill the line's breadth or to share its length.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    Vec2 Measure(Vec2 area) const override;
    void PlaceChildren(Vec2 area) const override;
    Vec2 SizeOf(const RectTransform& child, Vec2 area) const;

    int m_Axis;
    bool m_Fill = false, m_Share = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Cells of one size, row by row. A last row that is not full is aligned by itself.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Measure(Vec2 area) const override;
    void PlaceChildren(Vec2 area) const override;
    int ColumnsIn(float width) const;

    Vec2 m_Cell{100};
    // 0 is as many as fit.
    int m_Columns = 0;
};

} // namespace spire
