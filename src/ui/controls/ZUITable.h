// A row of tabs, of which one is shown as selected.
#pragma once

#include "engine/ui/controls/Button.h"

namespace spire {

class ZUITable;

class ZUITableTitle : public Component {
public:
    void OnTitleClick();
    void OnTitleChecked(bool check);

    void Describe(Fields& fields) override;
    void Start() override;

    // Given by the table.
    int m_Index = 0;
    Handle<Button> m_Button;
    Handle<SceneObject> m_UnChecked, m_Checked;
    Handle<ZUITable> m_Table;
};

class ZUITable : public Component {
public:
    using Titles = std::vector<Handle<ZUITableTitle>>;

    const Titles& GetTitles() const { return m_Titles; }
    void SetTitles(Titles titles);
    void InitTitles();
    void SetClickedTitle(int index);

    void Describe(Fields& fields) override;
    void Start() override { InitTitles(); }

    std::function<void(ZUITableTitle*)> OnClickedTitleCall;
    // The selected tab. A table that starts without one reports clicks, and leaves the tabs' looks to its user.
    Handle<ZUITableTitle> m_LastTitle;

private:
    Titles m_Titles;
};

} // namespace spire
