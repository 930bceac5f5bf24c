// Fetches one bundle, and unpacks it off the main thread.
#pragma once

#include "engine/core/Routine.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleCache.h"
#include "engine/io/HttpRequest.h"

namespace spire {

// Starts when it is made; destroying it cancels it.
class BundleRequest {
public:
    // `address` is a path, or a file, http or https address. With a key, a cached copy is taken in its place, and
    // what is fetched is cached; a local file that is known by its hash is its own copy.
    explicit BundleRequest(std::string address, std::optional<BundleCacheKey> key = std::nullopt);

    bool IsDone() const { return m_Done; }

    // A file that is missing or damaged is a `Network` error. A damaged copy in the cache gives neither an error nor
    // a bundle.
    HttpError ErrorKind() const { return m_ErrorKind; }
    const std::string& Error() const { return m_Error; }
    int StatusCode() const { return m_StatusCode; }
    // Mounted, with its costly assets decoded.
    const std::shared_ptr<Bundle>& GetBundle() const { return m_Bundle; }

private:
    struct Job;

    Routine Fetch(std::string address, std::optional<BundleCacheKey> key);
    void Unpack(const std::shared_ptr<Job>& job);

    Lifetime m_Lifetime;
    bool m_Done = false;
    HttpError m_ErrorKind = HttpError::None;
    std::string m_Error;
    int m_StatusCode = 0;
    std::shared_ptr<Bundle> m_Bundle;
};

} // namespace spire
