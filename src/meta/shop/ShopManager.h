// The shop's goods in the save: the fixed ones, the drawn ones and their redraw, the day's limits and the free offers.
#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/save/save_all.h"

#include <optional>
#include <vector>

namespace spire {

class ShopManager {
public:
    enum class GOOD_TYPE : int32_t { BOX = 1, TECH = 2, SUPPLY = 3, DIAMOND = 4 };

    // Once, on entering the game: a new player gets the fixed goods and a first draw; everyone else gets the day's
    // limits back and a redraw when one is due. Then tells whether something is free.
    static void Init(bool bNewPlayer);

    // Null before the game has been entered.
    static Save_ShopData* GetShopData();
    static std::shared_ptr<Save_GoodsData> GetGoodsData(int id);
    // False when the goods has no row, or one whose goods cannot be read. One held already is drawn anew.
    static bool AddGood(int id);
    static void InitFixGoods();
    static void InitRandomGoods();
    // True when it ran: on the first call of a new local day, and when the redraw period has passed.
    static bool ResetLimitCount();
    static bool ResetRandomGoods();

    static bool IsHaveFree();
    static bool IsFree(const Save_GoodsData* goodsData);
    static bool IsSaleOut(const Save_GoodsData* goodsData);

    // Ids of the held goods of that section, by their place in it.
    static std::vector<int> GetGoodsListByType(GOOD_TYPE type);

    // Counts by item id.
    using Rewards = OrderedMap<int, int>;
    // Whether goods `id` can be bought now, changing nothing. A box gives its item id in `boxId`; anything else is
    // put into `rewards`. A missing currency or a closed feature is told in a toast.
    static bool CheckCost(int id, int& boxId, Rewards& rewards);
    // What one purchase of goods costs now, as the player confirms it.
    struct Quote {
        int goodsId = 0;
        bool free = false;
        int costType = 0;
        int costNum = 0;
        int itemId = 0;
        int itemNum = 0;
    };
    // Null for goods that are not on offer.
    static std::optional<Quote> GetQuote(int id);
    // Pays, takes a free offer or a day's purchase, and grants what is not a box. Call `CheckCost` first.
    static bool BuyGoods(int id);
    // The same at a price confirmed earlier. Goods that have left the offer since are still paid as confirmed.
    static bool BuyGoods(const Quote& quote);
    // Seconds until the next redraw; 0 or less when one is due.
    static int64_t GetNextRandomTM();
};

} // namespace spire
