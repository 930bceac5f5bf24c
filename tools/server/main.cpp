// spirefold-server: keeps the rankings and names of the game on this machine.

#include "engine/core/Result.h"
#include "engine/io/Files.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

using namespace spire;

int main(int argc, char** argv) {
    int port = GameServer::kDefaultPort;
    std::string database = "spirefold-server.db";

    CLI::App options("A stand-in for Spirefold's web server. It listens on loopback only.");
    options.add_option("--port", port, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.add_option("--db", database, "The SQLite file, made when it is missing")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        Files::MakeFolders(Files::FolderOf(database)).OrThrow();
        const GameServer server(database, port);
        std::cout << "listening on " << server.Url() << std::endl;
        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const Failure& failure) {
        std::cerr << "spirefold-server: " << failure.what() << '\n';
        return 1;
    }
}
