#include "server/GameServer.h"

#include "engine/core/Result.h"
#include "server/Queries.h"

#include <httplib.h>

namespace spire {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr size_t kWorkers = 4;
// Also the longest that an idle connection holds up the end.
constexpr time_t kPatienceSeconds = 1;

void Answer(PlayerStore& store, const httplib::Request& request, httplib::Response& response) {
    const auto query = request.params.begin();
    const QueryAnswer answer = request.params.size() == 1 ? AnswerQuery(store, query->first, query->second)
                                                          : QueryAnswer{400, "one query is expected"};
    response.status = answer.status;
    response.set_content(answer.body, answer.status == 200 ? "application/json" : "text/plain");
}

void Configure(httplib::Server& http) {
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(kPatienceSeconds);
    http.set_read_timeout(kPatienceSeconds);
    http.set_payload_max_length(0);
    // A restart may take the port at once, but the library's default would also let a second server share it.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int Bind(httplib::Server& http, int port) {
    const int bound = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0)
        throw Failure("cannot listen on {0}:{1}", kHost, port);
    return bound;
}

} // namespace

GameServer::GameServer(const std::string& databasePath, int port)
    : m_Store(databasePath), m_Http(std::make_unique<httplib::Server>()) {
    Configure(*m_Http);
    m_Http->Get("/", [this](const auto& request, auto& response) { Answer(m_Store, request, response); });
    m_Port = Bind(*m_Http, port);
    m_Listening = std::async(std::launch::async, [this] { return m_Http->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!m_Http->is_running() && m_Listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
}

GameServer::~GameServer() {
    m_Http->stop();
    m_Listening.wait();
}

std::string GameServer::Url() const {
    return Format("http://{0}:{1}", kHost, m_Port);
}

} // namespace spire
