/*
 * Keeps the shop's goods list in the save and sells from it. Init fills or renews the list: fixed
 * goods come straight from their rows, the others by weighted draws from each group, and AddGood
 * stores both. A purchase goes through CheckCost, which leaves the save as it is, and then
 * BuyGoods, which pays, uses up the free offer or the limit, and grants the item. The save is
 * reached through the battle, so without a battle there is no shop.
 */
#include "meta/shop/ShopManager.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "config/rows/t_boxBean.h"
#include "config/rows/t_goods.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_shop.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "framework/platform/MonoTool.h"
#include "meta/tasks/TaskManager.h"
#include "player/BagManager.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>

namespace spire {
namespace {

constexpr int kFixed = 0;
constexpr int kDrawn = 1;
constexpr int kNoFreeTake = -1;

save_all* GetSave() {
    return BattleManager::m_Battle ? &BattleManager::m_Battle->GetInputMessages() : nullptr;
}

struct Goods {
    int itemId, itemNum, weight, costNum, costType;
};

// Null, after an error line naming the row, for goods that are not five whole numbers joined by "+".
std::optional<Goods> ReadGoods(const t_shopHF& row) {
    // "7+2+30+100+1" reads as item 7, count 2, weight 30, price 100 and currency 1.
    const std::vector<std::string_view> fields = Split(row.t_goods, '+');
    std::array<int, 5> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = i < fields.size() ? ParseNumber<int>(fields[i]) : std::nullopt;
        // A wrong number of fields fails on the first pass, so four fields and six both give one
        // error line.
        if (!number || fields.size() != numbers.size()) {
            Log::Error("t_shop.csv: goods {0}: \"{1}\" is not item + count + weight + price + currency", row.t_id,
                       row.t_goods);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return Goods{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

} // namespace

void ShopManager::Init(bool bNewPlayer) {
    Save_ShopData* shop = GetShopData();
    if (!shop)
        return;
    if (bNewPlayer) {
        // Both clocks start now, so the first limit reset waits for another local day and the
        // first redraw for a full period.
        const int64_t now = MonoTool::GetTimeStamp();
        shop->m_LastRandomTime = now;
        shop->m_LastResetCountTime = now;
        // The fixed goods go in before the draw, because the draw passes over goods that are held
        // already.
        InitFixGoods();
        InitRandomGoods();
    } else {
        ResetLimitCount();
        ResetRandomGoods();
    }
    EventHF::GetInstance().OnShopFree(IsHaveFree());
}

Save_ShopData* ShopManager::GetShopData() {
    return BattleManager::m_Battle ? &BattleManager::m_Battle->GetInputMessages().m_ShopData : nullptr;
}

std::shared_ptr<Save_GoodsData> ShopManager::GetGoodsData(int id) {
    Save_ShopData* shop = GetShopData();
    if (!shop)
        return nullptr;
    const auto found = shop->m_GoodsList.find(id);
    return found == shop->m_GoodsList.end() ? nullptr : found->second;
}

bool ShopManager::AddGood(int id) {
    Save_ShopData* shop = GetShopData();
    const t_shopHF* row = t_shopHF::GetConfig(id);
    const std::optional<Goods> goods = row ? ReadGoods(*row) : std::nullopt;
    if (!shop || !goods)
        return false;
    // Replaces an entry held under the same id, with its limit full and its free time at 0, so an
    // offer with free takes is free at once. The row names the price before the currency, the save
    // the currency before the price.
    shop->m_GoodsList[id] = std::make_shared<Save_GoodsData>(
        Save_GoodsData{row->t_id, goods->itemId, goods->itemNum, row->t_limit_day, goods->costType, goods->costNum, 0});
    return true;
}

void ShopManager::InitFixGoods() {
    for (const int id : t_shopHF::GetKeys()) {
        const t_shopHF* row = t_shopHF::GetConfig(id);
        if (row && row->t_refresh == kFixed)
            AddGood(id);
    }
}

// Draws without replacement, one group after another. A candidate is passed over when an earlier
// step has stored it or when its own group lists it twice. AddGood stores each drawn id at once,
// which is how later groups see it.
void ShopManager::InitRandomGoods() {
    for (const int groupId : t_goods::GetKeys()) {
        const t_goods* group = t_goods::GetConfig(groupId);
        if (!group)
            continue;
        std::vector<int> ids, weights;
        for (const std::string_view field : Split(group->t_group, '+')) {
            const std::optional<int> id = ParseNumber<int>(field);
            if (!id) {
                Log::Error("t_goods.csv: group {0}: \"{1}\" is not a goods id", groupId, field);
                continue;
            }
            const t_shopHF* row = t_shopHF::GetConfig(*id);
            const std::optional<Goods> goods = row ? ReadGoods(*row) : std::nullopt;
            // Goods on offer already, fixed or drawn by another group, are not drawn a second time.
            if (goods && (GetGoodsData(*id) || std::ranges::count(ids, *id) > 0)) {
                Log::Error("t_goods.csv: group {0}: goods {1} is on offer already", groupId, *id);
            } else if (goods) {
                ids.push_back(*id);
                weights.push_back(goods->weight);
            }
        }
        // Both lists run in step, so a drawn entry must leave both at the same index. A group that
        // wants 5 goods but has 3 candidates gives 3.
        for (int drawn = 0; drawn < group->t_refresh_number && !ids.empty(); ++drawn) {
            const auto index = static_cast<ptrdiff_t>(TaskManager::WeightRandom(weights));
            AddGood(ids[static_cast<size_t>(index)]);
            ids.erase(ids.begin() + index);
            weights.erase(weights.begin() + index);
        }
    }
}

bool ShopManager::ResetLimitCount() {
    Save_ShopData* shop = GetShopData();
    const int64_t now = MonoTool::GetTimeStamp();
    if (!shop || MonoTool::IsSameDay(shop->m_LastResetCountTime))
        return false;
    for (const auto& [id, goods] : shop->m_GoodsList) {
        const t_shopHF* row = t_shopHF::GetConfig(id);
        // Goods whose row has a limit of 0 or below keep the count they have.
        if (row && row->t_limit_day >= 1)
            goods->m_LimitCount = row->t_limit_day;
    }
    shop->m_LastResetCountTime = now;
    return true;
}

bool ShopManager::ResetRandomGoods() {
    Save_ShopData* shop = GetShopData();
    // With a period of 3600 and a last draw at 1000, a call at 4599 does nothing and one at 4600
    // redraws.
    if (!shop || MonoTool::GetTimeStamp() - shop->m_LastRandomTime < Global::kShopRefreshSeconds.Int())
        return false;
    // The ids are gathered first, since erasing entries during the walk would invalidate it. Goods
    // without a row are not gathered and stay in the list.
    std::vector<int> drawn;
    for (const auto& [id, goods] : shop->m_GoodsList) {
        const t_shopHF* row = t_shopHF::GetConfig(id);
        if (row && row->t_refresh == kDrawn)
            drawn.push_back(id);
    }
    for (const int id : drawn)
        shop->m_GoodsList.erase(id);
    // The old drawn goods must be gone by now, or the draw would pass them over as already on
    // offer.
    InitRandomGoods();
    shop->m_LastRandomTime = MonoTool::GetTimeStamp();
    return true;
}

bool ShopManager::IsHaveFree() {
    const Save_ShopData* shop = GetShopData();
    return shop && std::ranges::any_of(shop->m_GoodsList, [](const auto& entry) {
               return !IsSaleOut(entry.second.get()) && IsFree(entry.second.get());
           });
}

bool ShopManager::IsFree(const Save_GoodsData* goodsData) {
    const t_shopHF* row = goodsData ? t_shopHF::GetConfig(goodsData->m_GoodsId) : nullptr;
    if (!row)
        return false;
    // Two ways to be free: the row allows free takes and the wait is over, or the price is 0,
    // which knows no wait.
    return (row->t_free_time != kNoFreeTake && MonoTool::GetTimeStamp() >= goodsData->m_FreeCd) ||
           goodsData->m_CostNum == 0;
}

bool ShopManager::IsSaleOut(const Save_GoodsData* goodsData) {
    if (!goodsData)
        return true;
    // A negative limit in the row means goods that never sell out, whatever count the save holds.
    // Without a row the saved count decides.
    const t_shopHF* row = t_shopHF::GetConfig(goodsData->m_GoodsId);
    if (row && row->t_limit_day < 0)
        return false;
    return goodsData->m_LimitCount <= 0;
}

std::vector<int> ShopManager::GetGoodsListByType(GOOD_TYPE type) {
    std::vector<std::pair<int, int>> placed;
    if (const Save_ShopData* shop = GetShopData())
        for (const auto& entry : shop->m_GoodsList)
            if (const t_shopHF* row = t_shopHF::GetConfig(entry.first); row && row->t_type == static_cast<int>(type))
                placed.emplace_back(row->t_order, entry.first);
    // Pairs compare by place first and by id second, so goods that share a place still come in a
    // fixed order.
    std::ranges::sort(placed);
    std::vector<int> ids;
    ids.reserve(placed.size());
    for (const auto& entry : placed)
        ids.push_back(entry.second);
    return ids;
}

bool ShopManager::CheckCost(int id, int& boxId, Rewards& rewards) {
    boxId = 0;
    const std::shared_ptr<Save_GoodsData> goods = GetGoodsData(id);
    if (!goods || IsSaleOut(goods.get()))
        return false;
    // Free goods skip the look at the bag. A shortage of a currency other than medals or diamonds
    // is refused without a toast.
    if (!IsFree(goods.get()) && BagManager::GetItemCount(goods->m_CostType) < goods->m_CostNum) {
        if (goods->m_CostType == ItemId::kMedals)
            RenderAPI::GRenderEvent().OnShowTip(Language::Text(TextId::kNotEnoughMedals));
        else if (goods->m_CostType == ItemId::kDiamonds)
            RenderAPI::GRenderEvent().OnShowTip(Language::Text(TextId::kNotEnoughDiamonds));
        return false;
    }
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(goods->m_ItemId);
    if (!item)
        return false;
    const auto kind = static_cast<ItemType>(item->t_type);
    // GetSave cannot be null here, since the goods above were found in the same save.
    if (kind == ItemType::k科技 && !GetSave()->IsOpenFunc(FuncId::科技)) {
        RenderAPI::GRenderEvent().OnShowTip(Language::Text(TextId::kTechGoodsClosed));
        return false;
    }
    // The caller gets either a box id or an entry in the rewards. For anything but a box, `boxId`
    // stays at the 0 set above.
    if (kind == ItemType::b宝箱)
        boxId = goods->m_ItemId;
    else
        rewards[goods->m_ItemId] = goods->m_ItemNum;
    return true;
}

std::optional<ShopManager::Quote> ShopManager::GetQuote(int id) {
    const std::shared_ptr<Save_GoodsData> goods = GetGoodsData(id);
    if (!goods)
        return std::nullopt;
    // A snapshot: the free flag, price and item keep these values even when the goods are redrawn
    // before the player confirms.
    return Quote{id, IsFree(goods.get()), goods->m_CostType, goods->m_CostNum, goods->m_ItemId, goods->m_ItemNum};
}

bool ShopManager::BuyGoods(int id) {
    const std::optional<Quote> quote = GetQuote(id);
    return quote && BuyGoods(*quote);
}

// Price and item come from the quote, not from the present offer. The entry in the save serves
// only for the wait and the limit, which are skipped when it has gone.
bool ShopManager::BuyGoods(const Quote& quote) {
    if (!quote.free)
        BagManager::SubItem(0, quote.costType, quote.costNum);
    if (const std::shared_ptr<Save_GoodsData> goods = GetGoodsData(quote.goodsId)) {
        const t_shopHF* row = t_shopHF::GetConfig(quote.goodsId);
        // Goods priced at 0 are free at any time, so taking them starts no wait.
        if (quote.free && quote.costNum != 0 && row)
            goods->m_FreeCd = MonoTool::GetTimeStamp() + row->t_free_time;
        // A count of -1 stands for no limit and is not counted down.
        if (goods->m_LimitCount != -1)
            --goods->m_LimitCount;
    }
    // A box is left to the caller. An item without a row does not count as a box and goes to the
    // bag.
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(quote.itemId);
    if (!item || static_cast<ItemType>(item->t_type) != ItemType::b宝箱)
        BagManager::AddItem(quote.itemId, quote.itemNum);
    // Comes after the wait and the limit have changed, so listeners hear the state that the
    // purchase left behind.
    EventHF::GetInstance().OnShopFree(IsHaveFree());
    return true;
}

int64_t ShopManager::GetNextRandomTM() {
    const Save_ShopData* shop = GetShopData();
    return shop ? shop->m_LastRandomTime + Global::kShopRefreshSeconds.Int() - MonoTool::GetTimeStamp() : 0;
}

} // namespace spire
