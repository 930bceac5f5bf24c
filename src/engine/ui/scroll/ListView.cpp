/*
 * Shows a long list with items just for the lines in or near sight, asking a callback for each and
 * reusing those that scroll away. `m_Starts` holds where each line begins and, last, where the
 * list ends. Lengths are guessed from the first template until a line is filled and measured.
 * Changes mark entries of `m_Shown` as stale, and `Fill` goes round until nothing changes or its
 * limit is reached, then hides the leftovers and places the rest. While a callback runs,
 * `m_Asking` is set and holds back further filling.
 */
#include "engine/ui/scroll/ListView.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutController.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<ListView> s_ListView("ListView");

// In canvas units a second: a release faster than this turns the page however short the drag was.
constexpr float kFlickSpeed = 250;
// Bounds one frame's work when callbacks leave out item after item, or keep changing the list.
constexpr int kMaxFillRounds = 64;

} // namespace

void ListView::Init(int count, ItemCallback itemCallback, UpdateCallback updateCallback) {
    m_ItemCallback = std::move(itemCallback);
    m_UpdateCallback = std::move(updateCallback);
    SetItemCount(count);
}

ListItem* ListView::NewItem(std::string_view templateName) {
    ListItem* item = Pool() ? Pool()->Take(templateName) : nullptr;
    if (!item) {
        Log::Error("{0} has no item template \"{1}\"", GetObject().Path(), templateName);
        return nullptr;
    }
    item->m_List = this;
    // Outside a callback there is no index to give, so it is -1.
    item->m_Index = m_Asking.value_or(-1);
    m_Taken.emplace_back(item);
    return item;
}

void ListView::SetItemCount(int count, bool backToStart) {
    if (!Pool())
        return;
    m_Count = std::max(count, 0);
    // Rounded up, so ten items at three to a line make four lines.
    const size_t lines = (m_Count + CellsPerLine() - 1) / CellsPerLine();
    // The starts that are kept preserve lengths already measured. Going back to the start drops
    // them all, and the loop below guesses each anew.
    m_Starts.resize(backToStart ? 1 : std::min(m_Starts.size(), lines + 1));
    m_Starts[0] = m_Padding[0];
    while (m_Starts.size() <= lines)
        m_Starts.push_back(m_Starts.back() + Pool()->TypicalSize()[Axis()] + m_Spacing);
    SizeContent();
    ScrollTo(backToStart ? Vec2(0) : Offset());
    AimAt(backToStart ? 0 : m_TargetPage);
    RefreshAllShownItems();
}

void ListView::RefreshAllShownItems() {
    for (Shown& shown : m_Shown)
        shown.stale = true;
    Fill();
}

void ListView::RefreshItem(int index) {
    for (Shown& shown : m_Shown)
        shown.stale |= shown.index == index;
    Fill();
}

void ListView::MoveToItem(int index) {
    AimAt(index / CellsPerLine());
    // Twice, since the lines that come into sight may turn out to have other lengths.
    for (int pass = 0; pass < 2; ++pass) {
        // Going by the clamped page makes an index beyond the end lead to the last line.
        ScrollTo(Vec2(OffsetOf(m_TargetPage)));
        Fill();
    }
}

void ListView::UpdateShownItems() {
    if (!m_UpdateCallback || m_Asking)
        return;
    for (const Shown& shown : m_Shown) {
        // The callback is copied, as it may replace itself through `Init` while it runs.
        if (ListItem* item = shown.item)
            CallWith(shown.index, item, [&] { return UpdateCallback(m_UpdateCallback)(*item), item; });
    }
    Pool()->HideIdle();
}

ListItem* ListView::ShownItem(int index) const {
    const auto shown = std::ranges::find(m_Shown, index, &Shown::index);
    return shown == m_Shown.end() ? nullptr : shown->item.Get();
}

void ListView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (!m_Snapping || m_Count == 0)
        return;
    const float offset = Offset()[Axis()], speed = m_Velocity[Axis()];
    const int line = LineAt(offset + m_Padding[0]);
    const bool pastMiddle = 2 * offset > OffsetOf(line) + OffsetOf(std::min(line + 1, LineCount()));
    // A fast release goes by its direction alone: forward to the next line, backward to the start
    // of this one. Pulled back beyond the start, the list stays on its first line.
    AimAt(line + (std::abs(speed) > kFlickSpeed ? speed > 0 && offset > 0 : pastMiddle));
}

void ListView::OnWheel(const PointerEvent& event) {
    // The sign makes it one page for each event, however many notches that holds.
    if (m_Snapping)
        AimAt(m_TargetPage + static_cast<int>(glm::sign(WheelNotches(event)[Axis()])));
    else
        ScrollView::OnWheel(event);
}

void ListView::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("spacing", m_Spacing);
    fields("padding", m_Padding);
    fields("cellsPerLine", m_CellsPerLine);
}

void ListView::Coast(float seconds) {
    if (!m_Snapping)
        return ScrollView::Coast(seconds);
    const float target = OffsetOf(m_TargetPage);
    // The distance left decays exponentially, so the motion does not depend on the frame rate: two
    // steps of half the time leave as much as one whole step.
    const float left = (Offset()[Axis()] - target) * std::exp(-seconds / std::max(m_Snapping->smoothing, 1e-3f));
    SetOffset(Vec2(std::abs(left) < 0.2f ? target : target + left));
    // `m_Page` takes its new value before the event is raised, so the event comes once for each
    // page settled on.
    if (std::abs(left) <= m_Snapping->finishThreshold && std::exchange(m_Page, m_TargetPage) != m_TargetPage)
        onPageChanged(m_Page);
}

void ListView::AimAt(int page) {
    m_TargetPage = std::clamp(page, 0, std::max(LineCount() - 1, 0));
}

int ListView::LineAt(float offset) const {
    const int after = std::ranges::upper_bound(m_Starts, offset) - m_Starts.begin();
    return std::clamp(after - 1, 0, std::max(LineCount() - 1, 0));
}

float ListView::OffsetOf(int line) const {
    // The last lines may not be able to reach the front edge, so they share the furthest offset.
    return std::min(m_Starts[line] - m_Starts[0], MaxOffset()[Axis()]);
}

// Made on first use, since a list may be filled before it has woken.
ListItemPool* ListView::Pool() {
    // The pool takes the rectangles it finds below the content as templates, so it has to be made
    // before any item is added there.
    if (!m_Pool && Content())
        m_Pool.emplace(Content()->GetObject());
    return m_Pool && Content() ? &*m_Pool : nullptr;
}

void ListView::Fill() {
    // A callback that changes its own list only marks what is stale; the loop below then comes round to it.
    if (m_Asking || !m_ItemCallback || !Pool())
        return;
    int rounds = 0;
    while (rounds < kMaxFillRounds && FillOnce())
        ++rounds;
    if (rounds == 0)
        return;
    Pool()->HideIdle();
    for (const Shown& shown : m_Shown) {
        // The rounds may run out just after a callback has shortened the list, so entries beyond
        // the count can remain here.
        if (shown.item && shown.index < m_Count) {
            Place(*shown.item);
            // Done in index order, so the siblings end up in the order of the list.
            shown.item->GetObject().SetAsLastSibling();
        }
    }
}

// Whether anything had to change.
bool ListView::FillOnce() {
    const float offset = Offset()[Axis()];
    const int first = LineAt(offset) * CellsPerLine();
    // The half unit keeps a line that merely touches the far edge from being filled.
    const int end = std::min((LineAt(offset + ViewSize()[Axis()] - 0.5f) + 1) * CellsPerLine(), m_Count);

    // Items that have left sight go back first, so the indices coming into sight can use them.
    bool changed = std::erase_if(m_Shown, [&](const Shown& shown) {
        const bool gone = shown.index < first || shown.index >= end;
        if (gone)
            Pool()->GiveBack(shown.item);
        return gone;
    });
    // The count is read anew each time, because the callback may lower it.
    for (int index = first; index < std::min(end, m_Count); ++index) {
        const auto at = std::ranges::lower_bound(m_Shown, index, {}, &Shown::index);
        // `m_Shown` stays sorted by index, which the search relies on. A new entry starts out
        // stale, so it is filled at once.
        Shown& shown = at != m_Shown.end() && at->index == index ? *at : *m_Shown.insert(at, {index, nullptr, true});
        // The mark is cleared before the callback runs, so a refresh asked for during the call
        // survives for the next round.
        if (!std::exchange(shown.stale, false))
            continue;
        shown.item = CallWith(index, shown.item, [&] { return ItemCallback(m_ItemCallback)(*this, index); });
        Measure(index / CellsPerLine());
        changed = true;
    }
    return changed;
}

// Runs a callback, for which `NewItem` gives `offered` again if it fits. Of all the items involved, only the one that
// the call returns stays out of the pool.
ListItem* ListView::CallWith(int index, ListItem* offered, const std::function<ListItem*()>& call) {
    m_Pool->GiveBack(offered);
    m_Asking = index;
    ListItem* result = call();
    m_Asking.reset();
    for (ListItem* taken : m_Taken)
        m_Pool->GiveBack(taken);
    m_Taken.clear();
    // This must follow the loop above, which has also given back the result if it came from
    // `NewItem`.
    if (result)
        m_Pool->Withdraw(*result);
    return result;
}

void ListView::Measure(int line) {
    // The callback may have shortened the list, so the line may be gone.
    if (line >= LineCount())
        return;
    // A callback has just filled the item, and its layouts must settle before its size is read.
    LayoutController::Flush();
    float length = 0;
    for (int cell = 0; cell < CellsPerLine(); ++cell) {
        if (const ListItem* item = ShownItem(line * CellsPerLine() + cell))
            length = std::max(length, item->GetRect()->Size()[Axis()] + m_Spacing);
    }
    const float growth = length - (m_Starts[line + 1] - m_Starts[line]);
    if (std::abs(growth) < 0.25f)
        return;
    const bool beforeSight = m_Starts[line] < Offset()[Axis()];
    for (float& start : std::span(m_Starts).subspan(line + 1))
        start += growth;
    SizeContent();
    // What the player is looking at must not jump.
    if (beforeSight)
        Shift(Vec2(growth));
}

void ListView::SizeContent() {
    if (!Content())
        return;
    Vec2 size = Content()->Size();
    // Each line's length includes a gap, and the one after the last line is taken off. With
    // padding 10 and 20, gaps of 10 and three items of 100, the last start is 340 and the size
    // 350.
    size[Axis()] = std::max(m_Starts.back() - m_Spacing, 0.f) + m_Padding[1];
    Content()->SetSize(size);
}

void ListView::Place(ListItem& item) const {
    const int along = Axis(), across = 1 - along;
    // Lists run to the right and downward, against the y axis.
    const Vec2 edge(0, 1), sense(1, -1);
    RectLayout layout = item.GetRect()->Layout();
    const Vec2 size = item.GetRect()->Size(), toPivot = size * (layout.pivot - edge);
    layout.anchorMin[along] = layout.anchorMax[along] = edge[along];
    layout.sizeDelta[along] = size[along];
    // The position is that of the pivot. In a vertical list an item of height 100 with a central
    // pivot and a start of 110 stands at -110 - 50 = -160.
    layout.position[along] = sense[along] * m_Starts[item.m_Index / CellsPerLine()] + toPivot[along];
    if (CellsPerLine() > 1) {
        // Cells are centred in equal shares of the breadth: index 4 at three to a line is the
        // second cell, at 1.5 / 3 = 0.5. With a single cell the template's own layout across the
        // list is kept.
        const float middle = (item.m_Index % CellsPerLine() + 0.5f) / CellsPerLine();
        layout.anchorMin[across] = layout.anchorMax[across] = edge[across] + sense[across] * middle;
        layout.sizeDelta[across] = size[across];
        layout.position[across] = size[across] * (layout.pivot[across] - 0.5f);
    }
    item.GetRect()->SetLayout(layout);
}

} // namespace spire
