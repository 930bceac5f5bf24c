// What a box holds, read from an award string such as "1001+5|9002+10".
#pragma once

#include "config/Items.h"

#include <string_view>
#include <vector>

namespace spire {

class Award {
public:
    struct Item {
        int id;
        ItemType kind;
        int count;
    };

    // Empty entries are ignored. Malformed ones are logged and left out, as are items without a row.
    explicit Award(std::string_view text);

    // Each item once, with its counts summed, in the order in which they first occur.
    const std::vector<Item>& Items() const { return m_Items; }
    // Before summing.
    int EntryCount() const { return m_EntryCount; }

    // Puts everything into the bag, and saves.
    void Grant() const;

private:
    void Add(int id, int count);

    std::vector<Item> m_Items;
    int m_EntryCount = 0;
};

} // namespace spire
