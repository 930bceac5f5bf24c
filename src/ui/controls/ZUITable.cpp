/*
 * Tracks which tab of a row is selected and reports clicks. A tab's button calls `OnTitleClick`,
 * which hands the tab's index to the table; the table switches the looks of the old and new tabs
 * and then runs the callback. The indexes must match the places in `m_Titles`, so they are dealt
 * out at `Start` and again by `SetTitles`.
 */
#include "ui/controls/ZUITable.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<ZUITable> s_ZUITable("ZUITable");
const RegisterComponent<ZUITableTitle> s_ZUITableTitle("ZUITableTitle");

} // namespace

void ZUITableTitle::OnTitleClick() {
    if (m_Table)
        m_Table->SetClickedTitle(m_Index);
}

void ZUITableTitle::OnTitleChecked(bool check) {
    if (m_Checked)
        m_Checked->SetActive(check);
    if (m_UnChecked)
        m_UnChecked->SetActive(!check);
}

void ZUITableTitle::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("unchecked", m_UnChecked);
    fields("checked", m_Checked);
    fields("table", m_Table);
}

void ZUITableTitle::Start() {
    if (!m_Button)
        return;
    // Drops every listener the button had, so others must be added after this `Start`.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(this, &ZUITableTitle::OnTitleClick);
}

void ZUITable::SetTitles(Titles titles) {
    m_Titles = std::move(titles);
    InitTitles();
}

void ZUITable::InitTitles() {
    for (size_t i = 0; i < m_Titles.size(); ++i) {
        // An empty entry is skipped but still uses up its number.
        if (m_Titles[i])
            m_Titles[i]->m_Index = static_cast<int>(i);
    }
}

void ZUITable::SetClickedTitle(int index) {
    if (index < 0 || index >= std::ssize(m_Titles))
        return;
    ZUITableTitle* title = m_Titles[static_cast<size_t>(index)];
    if (m_LastTitle) {
        // Clicking the selected tab again does not switch it off first, but the callback below
        // still runs.
        if (m_LastTitle != title)
            m_LastTitle->OnTitleChecked(false);
        if (title)
            title->OnTitleChecked(true);
        m_LastTitle = title;
    }
    if (OnClickedTitleCall)
        OnClickedTitleCall(title);
}

void ZUITable::Describe(Fields& fields) {
    fields("titles", m_Titles);
    fields("selected", m_LastTitle);
}

} // namespace spire
