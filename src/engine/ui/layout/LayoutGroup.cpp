/*
 * Places children in lines or grids and tells how much room they would take. Arranging and
 * measuring both collect the active children anew before they call on the subclass, whose
 * `Measure` also serves to align the whole block. Subclasses work in the area inside the padding,
 * with y running down, and `Place` turns their corners into rectangle layouts.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<RowLayout> s_RowLayout("RowLayout");
const RegisterComponent<ColumnLayout> s_ColumnLayout("ColumnLayout");
const RegisterComponent<GridLayout> s_GridLayout("GridLayout");

} // namespace

float LayoutGroup::PreferredWidth() {
    return PreferredSize().x;
}

float LayoutGroup::PreferredHeight() {
    return PreferredSize().y;
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", m_Padding);
    fields("spacing", m_Spacing);
    fields("align", m_Alignment);
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
    const Vec2 pivot = child.Pivot(), topLeft(0, 1);
    // Corners count downward but positions upward, hence the minus signs, and a position is that
    // of the pivot. With 10 of padding at the left, 20 at the top, corner (30, 40), size 100 by 50
    // and a central pivot, it is (40, -60) + (50, -25) = (90, -85).
    const Vec2 position = Vec2(m_Padding.x + corner.x, -m_Padding.w - corner.y) + size * (pivot - topLeft);
    child.SetLayout({topLeft, topLeft, pivot, position, size});
}

void LayoutGroup::Arrange(RectTransform& rect) {
    FindChildren();
    PlaceChildren(rect.Size() - Padding());
}

Vec2 LayoutGroup::PreferredSize() {
    // `FitContent` may ask for the size before this group has been arranged, so the children
    // cannot be taken from an earlier pass.
    FindChildren();
    return Measure(GetRect() ? GetRect()->Size() - Padding() : Vec2(0)) + Padding();
}

void LayoutGroup::FindChildren() {
    m_Children.clear();
    for (const auto& child : GetObject().Children()) {
        if (child->IsActive() && child->GetRect())
            m_Children.push_back(child->GetRect());
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("fill", m_Fill);
    fields("share", m_Share);
}

Vec2 LineLayout::SizeOf(const RectTransform& child, Vec2 area) const {
    Vec2 size = child.Size();
    if (m_Fill)
        size[1 - m_Axis] = area[1 - m_Axis];
    // There is one gap fewer than there are children, so a gap is added before dividing and taken
    // off each share. Three children in 320 with gaps of 10 get 330 / 3 - 10 = 100.
    if (m_Share)
        size[m_Axis] = (area[m_Axis] + m_Spacing[m_Axis]) / m_Children.size() - m_Spacing[m_Axis];
    return size;
}

Vec2 LineLayout::Measure(Vec2 area) const {
    Vec2 total;
    for (const RectTransform* child : m_Children) {
        const Vec2 size = SizeOf(*child, area);
        total[m_Axis] += size[m_Axis] + (child == m_Children.front() ? 0 : m_Spacing[m_Axis]);
        total[1 - m_Axis] = std::max(total[1 - m_Axis], size[1 - m_Axis]);
    }
    return total;
}

void LineLayout::PlaceChildren(Vec2 area) const {
    const Vec2 share = SpareShare(m_Alignment);
    // When the children need more than the area, the spare room is negative, and a centred line
    // sticks out equally at both ends.
    float along = ((area - Measure(area)) * share)[m_Axis];
    for (RectTransform* child : m_Children) {
        const Vec2 size = SizeOf(*child, area);
        Vec2 corner = (area - size) * share;
        corner[m_Axis] = along;
        Place(*child, corner, size);
        along += size[m_Axis] + m_Spacing[m_Axis];
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", m_Cell);
    fields("columns", m_Columns);
}

int GridLayout::ColumnsIn(float width) const {
    // The added gap makes up for the one that the last column lacks: cells of 100 with gaps of 10
    // fit three times in 320, as 330 / 110. The 0.01 keeps rounding from losing a column that fits
    // exactly.
    const float fitting = (width + m_Spacing.x + 0.01f) / std::max(m_Cell.x + m_Spacing.x, 1.f);
    return m_Columns > 0 ? m_Columns : std::max(static_cast<int>(fitting), 1);
}

Vec2 GridLayout::Measure(Vec2 area) const {
    const int count = m_Children.size(), columns = ColumnsIn(area.x);
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Without children the gap alone would give a negative size, so it stops at 0.
    return glm::max(cells * (m_Cell + m_Spacing) - m_Spacing, 0.f);
}

void GridLayout::PlaceChildren(Vec2 area) const {
    const int count = m_Children.size(), columns = ColumnsIn(area.x);
    const Vec2 pitch = m_Cell + m_Spacing;
    const float height = Measure(area).y;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by its own width. With seven cells in three columns the last row
        // holds one, which stands under the middle column when centred.
        const Vec2 block(std::min(columns, count - row * columns) * pitch.x - m_Spacing.x, height);
        Place(*m_Children[i], (area - block) * SpareShare(m_Alignment) + Vec2(i % columns, row) * pitch, m_Cell);
    }
}

} // namespace spire
