// One elite stage: its monsters, its fixed towers with their stars, the tickets and the fight button.
#pragma once

#include "config/rows/t_monsterBean.h"
#include "config/rows/t_towerBean.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ListView.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_elite_stage_info_wnd : v_base_wnd {
    struct v_MonsterPrefab : v_base_wnd {
        VIEW_CONTROL(Text, m_txtName);
        VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
        VIEW_CONTROL(Image, m_ItemIconBg);
        VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    };
    struct v_TowerPrefab : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_txtLevel);
        VIEW_CONTROL(Text, m_txtName);
        VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
        VIEW_CONTROL(Image, m_ItemIconBg);
        VIEW_CONTROL(ZUIImage, m_zuiimage_4);
        VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    };

    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_imgTitle);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIButton, m_btnFight);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ListView, m_tower_list);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIText, m_zuitext_1_new1);
    VIEW_CONTROL(ListView, m_monster_list);
    VIEW_CONTROL(ZUIText, m_txtFightNum);
};

// Parameter: [int elite stage].
class elite_stage_info_wnd : public UIAbstract {
public:
    struct TowerData {
        const t_towerBeanHF* m_Cfg = nullptr;
        int m_Star = 0;
    };

    // The monsters of a spawn cell of `row`, once for each record; the towers of its tower set.
    static std::vector<const t_monsterBeanHF*> ReadMonsterData(const std::string& spawns, const BeanBase& row);
    static std::vector<TowerData> ReadTowerData(const std::string& towers, const BeanBase& row);

private:
    void OnInitComponent() override;
    void OnOpen() override;

    ListItem* OnMonsterList(ListView& list, int index);
    ListItem* OnTowerList(ListView& list, int index);
    void OnFight();

    v_elite_stage_info_wnd m_View;
    int m_Stage = 0;
    std::vector<const t_monsterBeanHF*> m_MonsterCfgs;
    std::vector<TowerData> m_TowerDatas;
};

} // namespace spire
