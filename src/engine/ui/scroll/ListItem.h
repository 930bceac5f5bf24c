// The items of a list, and the pool that makes them from the list's templates and uses them again.
#pragma once

#include "engine/scene/SceneObject.h"

#include <any>

namespace spire {

class ListView;

class ListItem : public Component {
public:
    int Index() const { return m_Index; }
    ListView& List() const { return *m_List; }

    // For the list's user. They stay with the item when it goes on to show another index.
    std::any m_UserData;
    std::any m_View;
    bool m_IsInitialised = false;

private:
    friend class ListItemPool;
    friend class ListView;

    ListView* m_List = nullptr;
    int m_Index = -1;
    size_t m_Template = 0;
};

class ListItemPool {
public:
    // The rectangles below `content` become the templates, and are hidden.
    explicit ListItemPool(SceneObject& content);

    // Of the first template.
    Vec2 TypicalSize() const;

    // Shown, and the one last given back if that is of this template. Null for an unknown name.
    ListItem* Take(std::string_view templateName);
    void GiveBack(ListItem* item);
    // Undoes `GiveBack`.
    void Withdraw(ListItem& item);
    // Until this call an item that was given back stays shown, so that taking it again disturbs nothing on it.
    void HideIdle();

private:
    struct Stock {
        Handle<SceneObject> original;
        std::vector<Handle<ListItem>> idle;
    };

    std::vector<Stock> m_Stocks;
};

} // namespace spire
