/*
 * Keeps the marks as nodes in one map, keyed by their full path and made on first lookup together
 * with their ancestors. The manager lets a caller set leaves; a node whose value changes announces
 * it and then has its parent recompute from the children, so a change climbs until it meets a node
 * that stays as it was. Nodes refer to each other by plain pointers into the map.
 */
#include "ui/badges/RedPointManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"

#include <algorithm>

namespace spire {

void RedPoint::SetValue(bool marked) {
    // The new value is stored before listeners hear of it, so they can read it back. An unchanged
    // value ends the climb: with "a/b" marked, marking "a/c" announces "a/c" but not "a".
    if (std::exchange(value, marked) == marked)
        return;
    EventHF::GetInstance().OnRedPointValueChange(path, marked);
    if (parent)
        parent->ChangeValueByChilds();
}

void RedPoint::ChangeValueByChilds() {
    SetValue(std::ranges::any_of(childDict.values_container(), [](const auto& child) { return child.second->value; }));
}

void RedPoint::Remove() const {
    EventHF::GetInstance().OnRedPointValueChange(path, false);
    // By index, because a listener may add children.
    for (size_t i = 0; i < childDict.size(); ++i)
        childDict.nth(i)->second->Remove();
}

std::string RedPoint::ToString() const {
    return Format("Name: {0}, Path: {1}, Value: {2}, Parent: {3}, ChildCount: {4}", name, path, value,
                  parent ? parent->path : "", childDict.size());
}

RedPoint* RedPointManager::GetRedPoint(const std::string& path) {
    const auto found = m_RedPointDict.find(path);
    return found == m_RedPointDict.end() ? CreateRedPoint(path) : &found->second;
}

bool RedPointManager::GetRedPointValue(const std::string& path) {
    const RedPoint* point = GetRedPoint(path);
    return point && point->value;
}

void RedPointManager::SetRedPointValue(const std::string& path, bool value) {
    // Makes the path if it is new, so a leaf can be set without being declared first.
    RedPoint* point = GetRedPoint(path);
    if (point && !point->childDict.empty())
        Log::Error("只能设置最底层红点的状态,路径:{0}", path);
    else if (point)
        point->SetValue(value);
}

void RedPointManager::RemoveRedPoint(const std::string& path) {
    // Looks the path up directly, because GetRedPoint would make a node just to announce its
    // removal.
    if (const auto found = m_RedPointDict.find(path); found != m_RedPointDict.end())
        found->second.Remove();
}

RedPoint* RedPointManager::CreateRedPoint(const std::string& path) {
    if (path.empty()) {
        Log::Error("红点路径不能为空！！！");
        return nullptr;
    }
    RedPoint* point = nullptr;
    // Each node is the parent of the next: "a/b/c" yields "a", "a/b" and "a/b/c", and the last is
    // returned.
    for (const std::string_view segment : Split(path, '/'))
        point = &CreateOneRedPoint(std::string(segment), point);
    return point;
}

RedPoint& RedPointManager::CreateOneRedPoint(const std::string& name, RedPoint* parent) {
    const std::string path = parent ? parent->path + '/' + name : name;
    // An existing node is kept with its value and children. A std::map does not move its elements,
    // so the pointers in `parent` and `childDict` outlast later insertions.
    RedPoint& point = m_RedPointDict.try_emplace(path, RedPoint{name, path, false, parent}).first->second;
    if (parent)
        parent->childDict[name] = &point;
    return point;
}

} // namespace spire
