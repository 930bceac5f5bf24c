/*
 * Shows the details of one monster, found by the id in the window's first parameter. The controls
 * are bound and the close button is wired once as the components are set up, and each opening then
 * copies the config row into the texts, the picture and the boss mark.
 */
#include "screens/meta/collect/monster_info_wnd.h"

#include "config/rows/t_monsterBean.h"
#include "engine/core/Strings.h"
#include "framework/util/Tool.h"
#include "player/analytics/AttributionMgr.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<monster_info_wnd, v_monster_info_wnd> s_Window;

constexpr int kBoss = 2;

// A monster's pace in a word, as its health and its size are: speeds are ten-thousandths of a unit a second.
int SpeedText(int speed) {
    constexpr int kSlowBelow = 20000, kFastFrom = 26000;
    // Both bounds belong to the faster word: 19999 gives 3005001, 20000 and 25999 give 3005002,
    // and 26000 gives 3005003.
    if (speed < kSlowBelow)
        return 3005001;
    return speed < kFastFrom ? 3005002 : 3005003;
}

} // namespace

void monster_info_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { Close(); }));
}

void monster_info_wnd::OnOpen() {
    AttributionMgr::open_func("怪物信息");
    const t_monsterBeanHF* row = t_monsterBeanHF::GetConfig(Param<int>(0));
    // An id without a row leaves the controls as they are.
    if (!row)
        return;
    RenderAPI::SetTextLan(m_View.m_name, row->t_name);
    RenderAPI::SetTextLan(m_View.m_shape, row->t_shape_text);
    RenderAPI::SetTextLan(m_View.m_speed, SpeedText(row->t_move_speed));
    RenderAPI::SetTextLan(m_View.m_hp, row->t_blood_text);
    RenderAPI::SetText(m_View.m_ziyu_text, row->t_vlog_text);
    // The config text writes a line break as a backslash and an n, two characters that are turned
    // into a real newline here.
    RenderAPI::SetText(m_View.m_desc, ReplaceAll(RenderAPI::GetTextByLanId(row->t_describe_text), "\\n", "\n"));
    SetImage(m_View.m_monster_icon, row->t_res_drawing, Tool::GetAssetName(row->t_res_drawing));
    RenderAPI::SetActive(m_View.m_boss_icon, row->t_monster_type == kBoss);
}

} // namespace spire
