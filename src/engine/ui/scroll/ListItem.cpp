/*
 * Keeps a stock of idle items for each template and clones the template when its stock is empty.
 * An item carries the index of its stock, which stays valid because stocks are added in the
 * constructor only.
 */
#include "engine/ui/scroll/ListItem.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace spire {

ListItemPool::ListItemPool(SceneObject& content) {
    for (const auto& child : content.Children()) {
        if (child->GetRect())
            m_Stocks.push_back({child.get()});
    }
    for (const Stock& stock : m_Stocks)
        stock.original->SetActive(false);
}

Vec2 ListItemPool::TypicalSize() const {
    return !m_Stocks.empty() && m_Stocks[0].original ? m_Stocks[0].original->GetRect()->Size() : Vec2(100);
}

ListItem* ListItemPool::Take(std::string_view templateName) {
    const auto stock = std::ranges::find_if(
        m_Stocks, [&](const Stock& each) { return each.original && each.original->Name() == templateName; });
    if (stock == m_Stocks.end())
        return nullptr;

    // Items destroyed while idle have left null handles, which must not be handed out.
    std::erase(stock->idle, nullptr);
    if (stock->idle.empty())
        stock->idle.emplace_back(
            &Scene::Instantiate(*stock->original, stock->original->Parent()).AddComponent<ListItem>());
    // The last one given back goes out first. `ListView::CallWith` relies on this to get the same
    // item again for the same index.
    ListItem* item = stock->idle.back();
    stock->idle.pop_back();
    item->m_Template = stock - m_Stocks.begin();
    item->GetObject().SetActive(true);
    return item;
}

void ListItemPool::GiveBack(ListItem* item) {
    // The item must not be in the stock already, or it could be handed out twice.
    if (item)
        m_Stocks[item->m_Template].idle.emplace_back(item);
}

void ListItemPool::Withdraw(ListItem& item) {
    std::erase(m_Stocks[item.m_Template].idle, &item);
}

void ListItemPool::HideIdle() {
    for (const Stock& stock : m_Stocks) {
        for (ListItem* item : stock.idle) {
            if (item)
                item->GetObject().SetActive(false);
        }
    }
}

} // namespace spire
