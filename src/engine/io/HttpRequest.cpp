/*
 * Runs each GET on a thread of its own, which drives one libcurl transfer and leaves an `Outcome`
 * for the caller to poll. `HttpRequest` only forwards to its `Transfer`, whose worker loops
 * through `Step` until the reply ends, the deadline passes or the request is cancelled. Bytes go
 * to memory, or for a download into a ".part" file that is moved into place at the end. The two
 * threads meet only in a few atomics, and setting `m_Done` hands the outcome over.
 */
#include "engine/io/HttpRequest.h"

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace spire {
namespace {

// Time-outs are about the real network, so they ignore the engine's replaceable clock.
using SteadyClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 8;
constexpr char kProtocols[] = "http,https";

// Has no lock. A `Transfer` copies it on the thread that makes the request, so workers never read
// it, and a later change leaves running requests as they are.
HttpLimits s_Limits;
std::atomic<int> s_InFlight = 0;

const ResetAfterRun s_Reset([] { s_Limits = {}; });

// A `status` of 0 means that no reply came. `kind` stays `None` unless something calls `Fail`.
struct Outcome {
    int status = 0;
    HttpError kind = HttpError::None;
    std::string error;
    std::string body;
};

bool IsSuccess(int status) {
    // Whole-number division: 200 to 299 give 2, while 304 gives 3.
    return status / 100 == 2;
}

// The user's own exceptions, and this machine.
std::string HostsWithoutProxy() {
    // Setting `CURLOPT_NOPROXY` overrides the environment, so the user's list is merged in by
    // hand. The lower-case name wins, even when it is empty. "*" counts for curl only when it
    // stands alone, so it is passed on without the local hosts.
    const char* own = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = own ? own : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

CURLM* NewMultiHandle() {
    // A static local is initialised once, even when several threads arrive together, so curl's
    // global set-up comes before the first handle.
    [[maybe_unused]] static const CURLcode s_Started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

// The worker owns everything but the atomics until it sets `m_Done`, which publishes the outcome.
class HttpRequest::Transfer {
public:
    Transfer(std::string url, std::string path) : m_Url(std::move(url)), m_Path(std::move(path)) {
        Configure();
        ++s_InFlight;
        // Started last, since the worker uses the configured handle at once and takes itself off
        // `s_InFlight` when it ends.
        m_Worker = std::thread(&Transfer::Run, this);
    }

    ~Transfer() {
        // The flag must be set before the wake-up, or the worker could wake, find nothing to stop
        // for and sleep on until its deadline. The join keeps the members alive until the worker
        // has left them.
        m_Cancelled = true;
        curl_multi_wakeup(m_Multi.get());
        m_Worker.join();
    }

    const std::string& Url() const { return m_Url; }
    bool IsDone() const { return m_Done; }
    int64_t Received() const { return m_Received; }
    int64_t Expected() const { return m_Expected; }

    const Outcome& GetOutcome() const {
        // Stands in until `m_Done` is set, because the worker may still be writing `m_Outcome`.
        static const Outcome kPending;
        return m_Done ? m_Outcome : kPending;
    }

private:
    void Configure() {
        CURL* easy = m_Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, m_Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // curl copies its string options, so this temporary may end with the statement.
        // `m_CurlError` below is not copied and must live as long as the handle.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_Limits.connect.count()));
        // Stops curl from using signals for time-outs, which do not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, cancelling waits for a name look-up that may hang for many seconds.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_CurlError);
        // Called once a connection is ready and before the request is sent. From there only the
        // server's silence counts, and no longer the time to connect.
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnConnected);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static int OnConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->ExpectBytesSoon();
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* self) {
        // Returning fewer bytes than were given makes curl abort the transfer, which is how a
        // refusal by `Take` ends it.
        return static_cast<Transfer*>(self)->Take({bytes, count}) ? count : 0;
    }

    void ExpectBytesSoon() { m_Deadline = SteadyClock::now() + m_Limits.stall; }

    bool Take(std::string_view bytes) {
        ExpectBytesSoon();
        curl_off_t expected = 0;
        // curl gives -1 when the server names no length, and `Progress` then stays at 0.
        curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        m_Expected = expected;
        m_Received += std::ssize(bytes);

        // Only the body of a 2xx reply goes to the file. An error page is kept in memory even for
        // a download, and only what is kept there counts against `maxBytes`.
        if (m_File.is_open() && IsSuccess(StatusCode()))
            return m_File.write(bytes.data(), std::ssize(bytes)) || Fail("cannot write " + m_Path);
        if (m_Outcome.body.size() + bytes.size() > m_Limits.maxBytes)
            return Fail(Format("the reply is larger than {0} bytes", m_Limits.maxBytes));
        m_Outcome.body += bytes;
        return true;
    }

    int StatusCode() const {
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    // Keeps the first reason, which is the cause of any later one. Always false.
    bool Fail(std::string reason, HttpError kind = HttpError::Network) {
        if (m_Outcome.kind == HttpError::None) {
            m_Outcome.kind = kind;
            m_Outcome.error = std::move(reason);
        }
        return false;
    }

    void Run() {
        if (!IsHttpAddress(m_Url))
            Fail("not an http or https address");
        else if (m_Path.empty())
            Fetch();
        else
            FetchToFile();
        // Nothing may touch `m_Outcome` after this. The counter drops second, so whoever sees it
        // reach 0 finds the request done.
        m_Done = true;
        --s_InFlight;
    }

    void FetchToFile() {
        const std::string partial = m_Path + ".part";
        if (Files::MakeFolders(Files::FolderOf(m_Path)))
            m_File.open(partial, std::ios::binary);
        if (m_File.is_open())
            Fetch();
        // Closing flushes the last bytes, so a full disk may show only here. It also marks the
        // stream as failed when the file was never opened, so the one check below covers a missing
        // folder, a failed open and a failed write.
        m_File.close();

        if (!m_File)
            Fail("cannot write " + m_Path);
        // A 404 has set `kind` by now, so the old file stays in place.
        if (m_Outcome.kind == HttpError::None) {
            if (const Status moved = Files::Move(partial, m_Path); !moved)
                Fail(moved.Error());
        }
        (void)Files::Remove(partial);
    }

    void Fetch() {
        // With the default limits this allows 10 + 20 = 30 seconds to connect. A connection ready
        // after 2 seconds moves the deadline to second 22, and each piece of the reply moves it
        // again.
        m_Deadline = SteadyClock::now() + m_Limits.connect + m_Limits.stall;
        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
        while (Step()) {
        }
        m_Outcome.status = StatusCode();
        curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
        // After a network failure the status may be 0, which lands here too, but `Fail` keeps the
        // earlier reason and its `Network` kind.
        if (!IsSuccess(m_Outcome.status))
            Fail(Format("HTTP status {0}", m_Outcome.status), HttpError::Http);
    }

    // Whether there is more to do.
    bool Step() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count); code != CURLM_OK)
            return Fail(curl_multi_strerror(code));
        if (const CURLMsg* end = curl_multi_info_read(m_Multi.get(), &count)) {
            // When `Take` has refused bytes, curl reports a write error here, and the reason that
            // `Take` gave stands.
            if (end->data.result != CURLE_OK)
                Fail(*m_CurlError ? m_CurlError : curl_easy_strerror(end->data.result));
            return false;
        }

        // Rounded up, so 0.4 ms left counts as 1 ms and not as a time-out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_Deadline - SteadyClock::now());
        if (left.count() <= 0)
            return Fail("the server stopped answering");
        if (m_Cancelled)
            return Fail("cancelled");
        // Sleeps until there is network activity, a wake-up from the destructor or the deadline. A
        // wake-up sent just before the call still ends it, so no cancellation is slept through.
        curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        return true;
    }

    const std::string m_Url;
    const std::string m_Path;
    const HttpLimits m_Limits = s_Limits;

    char m_CurlError[CURL_ERROR_SIZE] = {};
    // Declared before `m_Easy`, so that `NewMultiHandle` sets curl up before `curl_easy_init`
    // runs.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{NewMultiHandle(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
    std::ofstream m_File;
    SteadyClock::time_point m_Deadline;
    Outcome m_Outcome;

    std::atomic<int64_t> m_Received = 0;
    std::atomic<int64_t> m_Expected = 0;
    std::atomic<bool> m_Cancelled = false;
    std::atomic<bool> m_Done = false;
    std::thread m_Worker;
};

HttpRequest HttpRequest::Get(std::string url) {
    // The empty path is what tells `Run` to keep the reply in memory.
    return {std::move(url), ""};
}

HttpRequest HttpRequest::Download(std::string url, std::string path) {
    return {std::move(url), std::move(path)};
}

HttpRequest::HttpRequest(std::string url, std::string path)
    : m_Transfer(std::make_unique<Transfer>(std::move(url), std::move(path))) {}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
// Defaulted here, where `Transfer` is complete and can be destroyed. Assigning over a running
// request cancels it and waits for its worker. A request that was moved from holds no transfer and
// may only be assigned to or destroyed.
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

const std::string& HttpRequest::Url() const {
    return m_Transfer->Url();
}

bool HttpRequest::IsDone() const {
    return m_Transfer->IsDone();
}

int64_t HttpRequest::ReceivedBytes() const {
    return m_Transfer->Received();
}

float HttpRequest::Progress() const {
    // A failed request also reads as 1 once it is done. Before that, 512 of 2048 bytes give 0.25.
    if (IsDone())
        return 1;
    const int64_t expected = m_Transfer->Expected();
    return expected > 0 ? std::min(1.f, static_cast<float>(ReceivedBytes()) / static_cast<float>(expected)) : 0;
}

int HttpRequest::StatusCode() const {
    return m_Transfer->GetOutcome().status;
}

HttpError HttpRequest::ErrorKind() const {
    return m_Transfer->GetOutcome().kind;
}

const std::string& HttpRequest::Error() const {
    return m_Transfer->GetOutcome().error;
}

const std::string& HttpRequest::Body() const {
    return m_Transfer->GetOutcome().body;
}

std::string HttpRequest::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string& body = Body();
    return body.substr(body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

HttpLimits& HttpRequest::Limits() {
    return s_Limits;
}

int HttpRequest::InFlight() {
    return s_InFlight;
}

} // namespace spire
