// Notification marks as a tree of paths such as "a/b/c". A node is marked exactly when one of its children is, and
// every change is announced as `EventHF::OnRedPointValueChange`.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"

#include <map>
#include <string>

namespace spire {

struct RedPoint {
    bool HasChild(const std::string& child) const { return childDict.contains(child); }
    RedPoint* GetChild(const std::string& child) const { return HasChild(child) ? childDict.at(child) : nullptr; }

    void SetValue(bool marked);
    void ChangeValueByChilds();
    // Announces it and all below it as unmarked. The tree itself stays as it is.
    void Remove() const;
    std::string ToString() const;

    std::string name;
    std::string path;
    bool value = false;
    RedPoint* parent = nullptr;
    OrderedMap<std::string, RedPoint*> childDict;
};

// Asking for a path makes it. Only the empty path cannot be made.
class RedPointManager : public Singleton<RedPointManager> {
public:
    RedPoint* GetRedPoint(const std::string& path);
    bool GetRedPointValue(const std::string& path);
    // Only a leaf can be set.
    void SetRedPointValue(const std::string& path, bool value);
    void RemoveRedPoint(const std::string& path);

private:
    RedPoint* CreateRedPoint(const std::string& path);
    RedPoint& CreateOneRedPoint(const std::string& name, RedPoint* parent);

    std::map<std::string, RedPoint> m_RedPointDict;
};

} // namespace spire
