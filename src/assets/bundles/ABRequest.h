// The handle of one asset request, and what it delivers.
#pragma once

#include "engine/io/Asset.h"

#include <functional>

namespace spire {

struct ResData {
    // Null when the asset could not be had.
    std::shared_ptr<Asset> m_Obj;
    int64_t m_Id = INT32_MIN;

    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(m_Obj);
    }
};

using ResCallback = std::function<void(const ResData&)>;

struct ABRequest {
    // An asset class's `kKind`.
    std::string_view assetType;
    std::string abName;
    std::string mainAssetName;
    // Cleared once it has been called.
    ResCallback sharpFunc;
    // Positive for an asynchronous load, negative for a callback load.
    int64_t LoadIndex = INT32_MIN;
    // The batch that serves it; 0 for a callback load.
    int64_t abRefId = 0;
    int64_t askedInFrame = 0;
    bool delivered = false;
};

using ABRequestPtr = std::shared_ptr<ABRequest>;

} // namespace spire
