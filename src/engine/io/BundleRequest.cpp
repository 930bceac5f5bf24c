/*
 * Brings in one bundle in three stages: `Fetch` finds the bytes or the file that holds them,
 * `Job::Work` reads, unpacks, decodes and caches on a worker, and `finish` publishes the result.
 * The stages share a `Job`, and the worker touches that alone, not the request. A download is
 * awaited frame by frame, and if it fails the request is done without a job being run.
 */
#include "engine/io/BundleRequest.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Url.h"

namespace spire {
namespace {

constexpr std::string_view kFileScheme = "file://";

} // namespace

struct BundleRequest::Job {
    // The file to read, unless the bytes are here already.
    std::string source;
    std::optional<std::string> bytes;
    bool fromCache = false;
    std::string cachePath;
    std::string expectedHash;

    std::shared_ptr<Bundle> bundle;
    std::string error;

    // A failure is kept as text in `error` and leaves `bundle` null, which is how `finish` tells
    // the outcomes apart.
    void Work() {
        try {
            if (!bytes)
                bytes = *Files::Read(source);
            bundle = std::make_shared<Bundle>(*BundleFile::Unpack(*bytes, source));
        } catch (const Failure& failure) {
            error = failure.what();
            return;
        }
        // Runs while the job is the bundle's only owner, so its assets need no lock.
        bundle->DecodeAhead();
        // Other bytes under this hash would hide the right ones for ever.
        if (!cachePath.empty() && (expectedHash.empty() || EqualsIgnoreCase(expectedHash, Md5(*bytes)))) {
            // Failing to store the copy is only logged, since the bundle itself is ready for use.
            if (const Status stored = Files::Replace(cachePath, *bytes); !stored)
                Log::Warning(stored.Error());
        }
    }
};

BundleRequest::BundleRequest(std::string address, std::optional<BundleCacheKey> key) {
    Routines::Start(m_Lifetime, Fetch(std::move(address), std::move(key)));
}

Routine BundleRequest::Fetch(std::string address, std::optional<BundleCacheKey> key) {
    const bool remote = IsHttpAddress(address);
    const auto job = std::make_shared<Job>();
    job->source = address.starts_with(kFileScheme) ? address.substr(kFileScheme.size()) : address;

    if (key && (remote || key->hash.empty())) {
        // A copy that exists becomes the file to read, and `cachePath` stays empty so that `Work`
        // does not write it back. Otherwise the same path is where `Work` will store the bytes.
        job->fromCache = BundleCache::Has(*key);
        (job->fromCache ? job->source : job->cachePath) = BundleCache::PathOf(*key);
        job->expectedHash = key->hash;
    }
    if (remote && !job->fromCache) {
        const HttpRequest request = HttpRequest::Get(address);
        while (!request.IsDone())
            co_await NextFrame();
        m_StatusCode = request.StatusCode();
        if (!request.Succeeded()) {
            m_ErrorKind = request.ErrorKind();
            m_Error = request.Error();
            m_Done = true;
            co_return;
        }
        job->bytes = request.Body();
    }
    Unpack(job);
}

void BundleRequest::Unpack(const std::shared_ptr<Job>& job) {
    const auto finish = [this, job] {
        m_Done = true;
        m_Bundle = std::move(job->bundle);
        if (m_Bundle) {
            // Done here and not in `Work`, because the list of mounted bundles is not guarded
            // against other threads.
            m_Bundle->Mount();
        } else if (!job->fromCache) {
            m_ErrorKind = HttpError::Network;
            m_Error = job->error;
        }
    };
    // Both callbacks hold the job, so the worker can finish its work even if the request is
    // destroyed first.
    Jobs::Run([job] { job->Work(); }, Guarded(m_Lifetime, finish));
}

} // namespace spire
