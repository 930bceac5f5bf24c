/*
 * Answers questions about met and new monsters from two collections in the running battle's save,
 * fetched afresh through GetCollectData on each call. Without a battle the answers are 0 or false,
 * and viewing a monster changes nothing. Pages needs no save: it sorts the ids of the monster
 * table and cuts them up.
 */
#include "meta/collect/CollectManager.h"

#include "battle/driver/BattleManager.h"
#include "config/rows/t_monsterBean.h"

#include <algorithm>

namespace spire {

Save_Statistics* CollectManager::GetCollectData() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetInputMessages().m_StatisticsData : nullptr;
}

int CollectManager::GetUnlockCount() {
    const Save_Statistics* data = GetCollectData();
    return data ? static_cast<int>(data->m_MonsterAppear.size()) : 0;
}

bool CollectManager::IsUnlock(int id) {
    const Save_Statistics* data = GetCollectData();
    return data && data->m_MonsterAppear.count(id) > 0;
}

bool CollectManager::IsNew(int id) {
    const Save_Statistics* data = GetCollectData();
    return data && data->m_NewMonsterAppear.count(id) > 0;
}

void CollectManager::ViewMonster(int id) {
    if (Save_Statistics* data = GetCollectData())
        data->m_NewMonsterAppear.erase(id);
}

std::vector<std::vector<int>> CollectManager::Pages() {
    std::vector<int> ids = t_monsterBeanHF::GetKeys();
    // Stable, so monsters with equal t_order keep the order of GetKeys.
    std::ranges::stable_sort(ids, {}, [](int id) { return t_monsterBeanHF::Require(id).t_order; });
    std::vector<std::vector<int>> pages;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Opens a page at index 0, 9, 18: 20 ids give pages of 9, 9 and 2, an empty table gives
        // none.
        if (i % kPageSize == 0)
            pages.emplace_back();
        pages.back().push_back(ids[i]);
    }
    return pages;
}

} // namespace spire
