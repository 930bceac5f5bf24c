// The bag and the four currencies. Every change is announced on the `RenderEvent` hub.
#pragma once

#include "config/Items.h"
#include "framework/save/save_all.h"

namespace spire {

// `cfgId` is a row of the item table; an id without a row adds, takes and counts nothing. `itemId` is the instance
// id of a bag entry. Counts stop at the ends of their type instead of wrapping.
class BagManager {
public:
    using Item = std::shared_ptr<Save_ItemInfo>;
    using Items = SaveList<Save_ItemInfo>;

    static Save_Bag& GetBag();

    // The entry that grew, or the last one made. Null for a currency, and when nothing was added.
    static Item AddItem(int cfgId, int count);
    static Item AddItem(ItemType type, int cfgId, int count);
    static void AddMoney(ItemType type, int count);

    // A currency may go below zero: ask `GetItemCount` first. A bag entry announces only its removal.
    static void SubItem(int itemId, int cfgId, int count);
    static void SubItem(ItemType type, int itemId, int count);

    static int GetItemCount(int cfgId);
    static int GetItemCount(int cfgId, ItemType type);
    // Of those in the bag with at least that level, and at least that quality.
    static int GetTechCountByLevel(int level);
    static int GetChipCountByLevelAndQuality(int level, int quality);
    static int64_t GetSupply();

    // An entry to show, which is in no bag. Null where `AddItem` would add nothing.
    static Item CreateItem(ItemType type, int cfgId, int count);

    // The bag's own list: copy it before changing the bag.
    static const Items& GetItems(ItemType type);
    // Null without one.
    static Item GetItemById(ItemType type, int64_t itemId);
    static Item GetItemByCfgId(ItemType type, int cfgId);
};

} // namespace spire
