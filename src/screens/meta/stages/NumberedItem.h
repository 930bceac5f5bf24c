// An item of a list from its template, its object named after the template and the index, as the elite windows
// name their cells.
#pragma once

#include "engine/core/Format.h"
#include "engine/ui/scroll/ListView.h"

namespace spire {

inline ListItem* NewNumberedItem(ListView& list, std::string_view templateName, int index) {
    ListItem* item = list.NewItem(templateName);
    if (item)
        item->GetObject().SetName(Format("{0}{1}", templateName, index));
    return item;
}

} // namespace spire
