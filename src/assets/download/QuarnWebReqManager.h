// The one helper that downloads files for the whole run, on an object of its own that outlives every scene.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace spire {

class HttpRequest;

class QuarnWebReqManager : public Component {
public:
    // Gets the finished request, also a failed one.
    using Callback = std::function<void(const HttpRequest&)>;

    // Makes the helper when there is none.
    static QuarnWebReqManager& GetInstance();

    // GETs `url` into `downloadFilePathAndName`, which the whole reply replaces, and calls back in a later frame.
    // Nothing calls back once the helper is gone.
    void DownloadFile(std::string url, std::string downloadFilePathAndName, Callback actionResult);

    void OnDestroy() override;

private:
    static Routine Fetch(std::string url, std::string path, Callback actionResult);

    static inline QuarnWebReqManager* m_Instance = nullptr;
};

} // namespace spire
