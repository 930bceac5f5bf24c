/*
 * Keeps two kinds of holdings in the current save: 64-bit currency balances in `m_BattleData` and
 * per-type lists of entries in `m_Bag`. Calls that are not given a type look it up in the item
 * table by config id, then go to a balance or to a list. Currency changes meet in
 * `ChangeCurrency`, while new entries pass from `CreateItem` to `Store`, which gives them their
 * instance id.
 */
#include "player/BagManager.h"

#include "config/rows/t_itemBean.h"
#include "engine/core/Saturate.h"
#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"

namespace spire {
namespace {

// Ties a currency type to its balance. The member pointer names a field, not an address, so the
// constant table works with whichever save is current.
struct Currency {
    ItemType type;
    int64_t Save_BattleData::*balance;
    int cfgId; // for the item event, which gold does not use
};

constexpr Currency kCurrencies[] = {
    {ItemType::j金币, &Save_BattleData::m_Money, 0},
    {ItemType::z钻石, &Save_BattleData::m_Diamond, ItemId::kDiamonds},
    {ItemType::b补给, &Save_BattleData::m_Supplies, ItemId::kSupplies},
    {ItemType::x勋章, &Save_BattleData::m_Pieces, ItemId::kMedals},
};

const Currency* FindCurrency(ItemType type) {
    const Currency* currency = std::ranges::find(kCurrencies, type, &Currency::type);
    return currency == std::end(kCurrencies) ? nullptr : currency;
}

int64_t& Balance(const Currency& currency) {
    return SaveManager::Current().m_BattleData.*currency.balance;
}

void Announce(ItemType type, int itemId, int cfgId, int64_t change) {
    RenderEvent::GetInstance().OnItemChange(static_cast<int>(type), itemId, cfgId, SaturateToInt(change));
}

void ChangeCurrency(ItemType type, int64_t change) {
    const Currency* currency = FindCurrency(type);
    if (!currency)
        return;
    Balance(*currency) = SaturatingAdd(Balance(*currency), change);
    // Gold has an event of its own without an amount. The others report item id 0, as a balance
    // has no bag entry.
    if (type == ItemType::j金币)
        RenderEvent::GetInstance().OnMoneyChanged();
    else
        Announce(type, 0, currency->cfgId, change);
}

std::optional<ItemType> TypeOf(int cfgId) {
    const t_itemBeanHF* row = t_itemBeanHF::GetConfig(cfgId);
    return row ? std::optional(static_cast<ItemType>(row->t_type)) : std::nullopt;
}

bool IsStackable(int cfgId) {
    return t_itemBeanHF::Require(cfgId).t_stack > 1;
}

// Copies the model for each entry, so that entries made from one model share neither count nor id.
// Indexing `m_Items` creates the list for a type that has none yet.
BagManager::Item Store(ItemType type, const Save_ItemInfo& model) {
    Save_Bag& bag = BagManager::GetBag();
    const auto item = std::make_shared<Save_ItemInfo>(model);
    item->m_ItemId = bag.m_AllItemId++;
    return bag.m_Items[static_cast<int>(type)].emplace_back(item);
}

BagManager::Item FindItem(ItemType type, int Save_ItemInfo::*field, int64_t value) {
    for (const BagManager::Item& item : BagManager::GetItems(type)) {
        if (*item.*field == value)
            return item;
    }
    return nullptr;
}

// The sum runs in 64 bits and is cut down once at the end: two stacks of 2,000,000,000 count as
// 2,147,483,647 instead of overflowing.
int CountItems(ItemType type, auto counts) {
    int64_t total = 0;
    for (const BagManager::Item& item : BagManager::GetItems(type)) {
        if (counts(*item))
            total += item->m_Count;
    }
    return SaturateToInt(total);
}

} // namespace

Save_Bag& BagManager::GetBag() {
    return SaveManager::Current().m_Bag;
}

BagManager::Item BagManager::AddItem(int cfgId, int count) {
    const std::optional<ItemType> type = TypeOf(cfgId);
    return type ? AddItem(*type, cfgId, count) : nullptr;
}

BagManager::Item BagManager::AddItem(ItemType type, int cfgId, int count) {
    if (IsCurrency(type)) {
        AddMoney(type, count);
        return nullptr;
    }
    const Item model = CreateItem(type, cfgId, count);
    if (!model)
        return nullptr;

    Item item;
    // Items that do not stack become one entry each: a count of 3 stores three entries with count
    // 1 and successive ids, then announces once, with the last id and a change of 3. `CreateItem`
    // has already refused a count of 0 or less for them, so `item` is not null below.
    if (!IsStackable(cfgId)) {
        for (int i = 0; i < count; ++i)
            item = Store(type, *model);
    } else if ((item = GetItemByCfgId(type, cfgId))) {
        item->m_Count = SaturateToInt(int64_t{item->m_Count} + count);
    } else {
        item = Store(type, *model);
    }
    Announce(type, item->m_ItemId, cfgId, count);
    return item;
}

void BagManager::AddMoney(ItemType type, int count) {
    ChangeCurrency(type, count);
}

void BagManager::SubItem(int itemId, int cfgId, int count) {
    const std::optional<ItemType> type = TypeOf(cfgId);
    if (!type)
        return;
    // The count is widened before its sign changes, since the lowest int has no positive
    // counterpart.
    if (IsCurrency(*type))
        ChangeCurrency(*type, -int64_t{count});
    else
        SubItem(*type, itemId, count);
}

void BagManager::SubItem(ItemType type, int itemId, int count) {
    // This shared pointer keeps the entry alive after `erase`, so its config id can still be read
    // for the announcement.
    const Item item = GetItemById(type, itemId);
    if (!item)
        return;
    item->m_Count = SaturateToInt(int64_t{item->m_Count} - count);
    if (item->m_Count > 0)
        return;
    std::erase(GetBag().m_Items[static_cast<int>(type)], item);
    Announce(type, itemId, item->m_CfgId, -int64_t{count});
}

int BagManager::GetItemCount(int cfgId) {
    const std::optional<ItemType> type = TypeOf(cfgId);
    if (!type)
        return 0;
    if (!IsCurrency(*type))
        return GetItemCount(cfgId, *type);
    const Currency* currency = FindCurrency(*type);
    return currency ? SaturateToInt(Balance(*currency)) : 0;
}

int BagManager::GetItemCount(int cfgId, ItemType type) {
    return CountItems(type, [&](const Save_ItemInfo& item) { return item.m_CfgId == cfgId; });
}

int BagManager::GetTechCountByLevel(int level) {
    return CountItems(ItemType::k科技, [&](const Save_ItemInfo& item) { return item.m_Level >= level; });
}

int BagManager::GetChipCountByLevelAndQuality(int level, int quality) {
    return CountItems(ItemType::x芯片, [&](const Save_ItemInfo& item) {
        // The quality is in the item table, not in the entry, so an entry without a row is left
        // out.
        const t_itemBeanHF* row = t_itemBeanHF::GetConfig(item.m_CfgId);
        return row && row->t_quality >= quality && item.m_Level >= level;
    });
}

int64_t BagManager::GetSupply() {
    return SaveManager::Current().m_BattleData.m_Supplies;
}

BagManager::Item BagManager::CreateItem(ItemType, int cfgId, int count) {
    // The row is checked first, so that `IsStackable` is asked only about ids that have one.
    if (!TypeOf(cfgId) || (!IsStackable(cfgId) && count <= 0))
        return nullptr;
    return std::make_shared<Save_ItemInfo>(
        Save_ItemInfo{.m_CfgId = cfgId, .m_Count = IsStackable(cfgId) ? count : 1, .m_Level = 1});
}

const BagManager::Items& BagManager::GetItems(ItemType type) {
    // A type without a list gets this shared empty one, so a lookup adds nothing to the save and
    // the returned reference stays valid.
    static const Items s_None;
    const auto& lists = GetBag().m_Items;
    const auto list = lists.find(static_cast<int>(type));
    return list == lists.end() ? s_None : list->second;
}

BagManager::Item BagManager::GetItemById(ItemType type, int64_t itemId) {
    return FindItem(type, &Save_ItemInfo::m_ItemId, itemId);
}

BagManager::Item BagManager::GetItemByCfgId(ItemType type, int cfgId) {
    return FindItem(type, &Save_ItemInfo::m_CfgId, cfgId);
}

} // namespace spire
