// A stand-in for the game's web server. It answers on threads of its own for as long as it lives.
#pragma once

#include "server/PlayerStore.h"

#include <future>

namespace httplib {
class Server;
}

namespace spire {

class GameServer {
public:
    static constexpr int kDefaultPort = 18466;

    // Listens on loopback only, because a query carries no proof of who sent it. Port 0 picks a free one. Throws a
    // `Failure` when the port is taken or the database cannot be opened.
    explicit GameServer(const std::string& databasePath = ":memory:", int port = 0);
    ~GameServer();

    // "http://127.0.0.1:port", the form that the game's setting takes.
    std::string Url() const;
    PlayerStore& Store() { return m_Store; }

private:
    PlayerStore m_Store;
    std::unique_ptr<httplib::Server> m_Http;
    int m_Port;
    std::future<bool> m_Listening;
};

} // namespace spire
