// The operations of `RenderAPI` on table rows, enumerations, lists and maps.
#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <vector>

namespace spire {

class DataAPI {
public:
    static int GetDataBeanId(const auto& bean) { return bean.GetId(); }

    template <NamedEnum E>
    static std::vector<E> GetEnumValues() {
        std::vector<E> values;
        while (values.size() < EnumNames(E{}).size())
            values.push_back(static_cast<E>(values.size()));
        return values;
    }
    static std::string_view GetEnumString(NamedEnum auto value) { return EnumName(value); }

    static int GetListCount(const auto& list) { return static_cast<int>(list.size()); }
    static auto& GetListItem(auto& list, int index) { return list.at(static_cast<size_t>(index)); }
    static void ClearListItem(auto& list) { list.clear(); }
    static void RemoveListItem(auto& list, int index) {
        if (index >= 0 && index < GetListCount(list))
            list.erase(list.begin() + index);
    }
    static auto& AddListItem(auto& list, auto item) { return list.push_back(std::move(item)), list; }

    template <class T>
    static std::vector<T>& AddListItemRange(std::vector<T>& destList, const std::vector<T>* srcList) {
        // By index, because the two may be one list.
        for (size_t i = 0, count = srcList ? srcList->size() : 0; i < count; ++i)
            destList.push_back((*srcList)[i]);
        return destList;
    }

    // An exchange sort, which gives the same order for any comparison, consistent or not.
    template <class T>
    static void ListItemSort(std::vector<T>& list,
                             const std::type_identity_t<std::function<int(const T&, const T&)>>& compareFunc) {
        for (size_t i = 0; compareFunc && i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j) {
                if (compareFunc(list[i], list[j]) > 0)
                    std::swap(list[i], list[j]);
            }
        }
    }

    static int DicGetCount(const auto& dic) { return static_cast<int>(dic.size()); }
    static void DicAdd(auto& dic, auto key, auto value) { dic.emplace(std::move(key), std::move(value)); }
    static void DicRemove(auto& dic, const auto& key) { dic.erase(key); }
    static bool DicContainsKey(const auto& dic, const auto& key) { return dic.count(key) > 0; }
    // Null when the key is absent.
    static auto* DicGetValue(auto& dic, const auto& key) { return DicContainsKey(dic, key) ? &dic.at(key) : nullptr; }

    // Stops when `call` gives false.
    static void DicForeach(const auto& dic, const auto& call) {
        for (const auto& [key, value] : dic) {
            if (!call(key, value))
                return;
        }
    }
};

} // namespace spire
