/*
 * Runs each download as a routine on one shared object, which GetInstance makes on first use and
 * OnDestroy forgets, so that a later call makes a new one.
 */
#include "assets/download/QuarnWebReqManager.h"

#include "engine/io/HttpRequest.h"
#include "engine/scene/Scene.h"

namespace spire {

QuarnWebReqManager& QuarnWebReqManager::GetInstance() {
    if (!m_Instance) {
        SceneObject& object = Scene::Create("QuarnWebReqManager");
        Scene::KeepAcrossScenes(object);
        m_Instance = &object.AddComponent<QuarnWebReqManager>();
    }
    return *m_Instance;
}

void QuarnWebReqManager::DownloadFile(std::string url, std::string downloadFilePathAndName, Callback actionResult) {
    StartRoutine(Fetch(std::move(url), std::move(downloadFilePathAndName), std::move(actionResult)));
}

void QuarnWebReqManager::OnDestroy() {
    if (m_Instance == this)
        m_Instance = nullptr;
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it.
Routine QuarnWebReqManager::Fetch(std::string url, std::string path, Callback actionResult) {
    const HttpRequest request = HttpRequest::Download(std::move(url), std::move(path));
    // Waits a frame before the first test, so even a request that ends at once never calls back
    // from within DownloadFile.
    do {
        co_await NextFrame();
    } while (!request.IsDone());
    if (actionResult)
        actionResult(request);
}

} // namespace spire
