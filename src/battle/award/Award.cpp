/*
 * Turns an award string into items merged by id, then puts them into the bag. Parsing and table
 * lookups all happen in the constructor, so granting only walks the finished list and saves once
 * at the end.
 */
#include "battle/award/Award.h"

#include "config/rows/t_itemBean.h"
#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveManager.h"
#include "player/BagManager.h"

namespace spire {

Award::Award(std::string_view text) {
    for (const std::string_view entry : Split(text, '|')) {
        if (Trim(entry).empty())
            continue;
        // Counted before parsing, so malformed entries and items without a row are included.
        ++m_EntryCount;
        const auto fields = Split(entry, '+');
        const auto id = ParseNumber<int>(fields[0]);
        const auto count = fields.size() > 1 ? ParseNumber<int>(fields[1]) : std::nullopt;
        if (id && count)
            Add(*id, *count);
        else
            Log::Error("the award \"{0}\" has a malformed entry \"{1}\"", text, entry);
    }
}

void Award::Grant() const {
    for (const Item& item : m_Items)
        BagManager::AddItem(item.kind, item.id, item.count);
    SaveManager::GetInstance().SaveDataManual();
}

void Award::Add(int id, int count) {
    // "1001+5|1001+3" becomes one item with count 8; the sum is formed in 64 bits and then
    // saturated, so it cannot wrap.
    if (const auto known = std::ranges::find(m_Items, id, &Item::id); known != m_Items.end())
        known->count = SaturateToInt(int64_t{known->count} + count);
    else if (const auto* row = t_itemBeanHF::GetConfig(id))
        m_Items.push_back({id, static_cast<ItemType>(row->t_type), count});
}

} // namespace spire
