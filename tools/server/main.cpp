// spirefold-server: keeps the rankings and names of the game on this machine.
#include "engine/io/Files.h"
#include "engine/platform/CommandLine.h"
#include "server/GameServer.h"

#include <csignal>
#include <iostream>

namespace spire {
namespace {

Status Serve(const std::string& database, int port) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Files::MakeFolders(Files::FolderOf(database)).OrThrow();
    const GameServer server(database, port);
    std::cout << "listening on " << server.Url() << std::endl;
    int signal = 0;
    sigwait(&endings, &signal);
    return {};
}

} // namespace
} // namespace spire

int main(int argc, char** argv) {
    using namespace spire;

    int port = GameServer::kDefaultPort;
    std::string database = "spirefold-server.db";
    CommandLine commandLine("spirefold-server", "A stand-in for Spirefold's web server. It listens on loopback only.");
    commandLine.Option("--port", port, "The port; 0 picks a free one", 0, UINT16_MAX);
    commandLine.Option("--db", database, "The SQLite file, made when it is missing");
    return commandLine.Run(argc, argv, [&] { return Serve(database, port); });
}
