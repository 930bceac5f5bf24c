#include "growth/TowerGrowUpManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "engine/core/Strings.h"
#include "player/BagManager.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>

namespace spire {

void TowerGrowUpManager::Init() {
    m_TowerCfgs.clear();
    for (const int towerId : t_towerBeanHF::GetKeys()) {
        const t_towerBeanHF* row = t_towerBeanHF::GetConfig(towerId);
        if (row && row->t_type != kSpecialType)
            m_TowerCfgs[row->t_type].push_back(row);
    }
    RenderAPI::GRenderEvent().OnItemChange.RemoveAll(this);
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &TowerGrowUpManager::AddTowerItem);
}

void TowerGrowUpManager::Destroy() {
    RenderAPI::GRenderEvent().OnItemChange.RemoveAll(this);
}

void TowerGrowUpManager::AddTowerItem(int type, int itemId, int, int) {
    if (type != static_cast<int>(ItemType::p炮塔卡片) || !BattleManager::m_Battle)
        return;
    const BagManager::Item card = BagManager::GetItemById(ItemType::p炮塔卡片, itemId);
    if (!card)
        return;
    auto& owned = BattleManager::m_Battle->GetInputMessages().m_CardData.m_TowerLevelInfo;
    const int cfgId = card->m_CfgId;
    const t_towerBeanHF* row = t_towerBeanHF::GetConfig(cfgId);
    if (!row || owned.count(cfgId) > 0 || card->m_Count < 1)
        return;
    if (!row->t_unlock.empty()) {
        const std::vector<std::string_view> fields = Split(row->t_unlock, '+');
        const int before = fields.empty() ? 0 : ParseNumber<int>(fields[0]).value_or(0);
        const int stars = fields.size() < 2 ? 0 : ParseNumber<int>(fields[1]).value_or(0);
        const auto prerequisite = owned.find(before);
        if ((prerequisite == owned.end() ? 0 : prerequisite->second->m_Star) < stars)
            return;
    }
    BagManager::SubItem(ItemType::p炮塔卡片, card->m_ItemId, 1);
    const bool firstOfType = std::ranges::none_of(owned, [&](const auto& entry) {
        const t_towerBeanHF* other = t_towerBeanHF::GetConfig(entry.first);
        return other && other->t_type == row->t_type;
    });
    owned[cfgId] = std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, cfgId, firstOfType ? 1 : 0, 1});
    m_UnlockCfgIds.push_back(cfgId);
}

double TowerGrowUpManager::GetAllTowerFight() const {
    if (!BattleManager::m_Battle)
        return 0;
    double total = 0;
    for (const auto& [cfgId, tower] : BattleManager::m_Battle->GetInputMessages().m_CardData.m_TowerLevelInfo)
        total += Tower::GetFight(cfgId, tower->m_Star);
    return total;
}

} // namespace spire
