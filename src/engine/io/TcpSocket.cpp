/*
 * Runs one asio loop on a thread of its own for each socket. Connect, ReadSome, Write and Close
 * post their work to that loop, so the socket and the write queue need no lock. Writes wait in the
 * queue and leave in order through Flush, which resumes when the system has room again. Halt stops
 * the loop and joins the thread, after which State can be touched directly.
 */
#include "engine/io/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <deque>

namespace spire {
namespace {

using asio::ip::tcp;

Status ToStatus(std::error_code error) {
    return error ? Failure(error.message()) : Status();
}

} // namespace

// Touched by the socket's thread alone; other threads post to `context`.
struct TcpSocket::State {
    // One queued write. It owns its bytes, because the caller's span may be gone before they are
    // sent.
    struct Outgoing {
        std::vector<uint8_t> bytes;
        Completion done;
        size_t sent = 0;
    };

    asio::io_context context;
    // Without this guard, run would return at once for lack of work, and the thread would end
    // before the first post.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    tcp::socket socket{context};
    std::deque<Outgoing> outgoing;
    std::string remoteAddress;
    uint16_t remotePort = 0;

    void Connect(const std::vector<tcp::endpoint>& candidates, const Completion& done) {
        asio::async_connect(socket, candidates, [this, done](std::error_code error, const tcp::endpoint& peer) {
            // Flush needs a non-blocking socket, or write_some could hold up the whole thread. A
            // failure to switch lands in the same error and closes the socket like a failed
            // connect.
            if (!error)
                socket.non_blocking(true, error);
            if (error)
                Close();
            remoteAddress = peer.address().to_string();
            remotePort = peer.port();
            done(ToStatus(error));
        });
    }

    // Hands the system as much as it takes, and comes back for the rest.
    void Flush() {
        while (!outgoing.empty()) {
            Outgoing& first = outgoing.front();
            std::error_code error;
            // If the system takes 4000 of 10000 bytes, the next round starts at offset 4000 with
            // 6000 left.
            first.sent += socket.write_some(asio::buffer(first.bytes) + first.sent, error);
            // The unfinished write stays at the front while waiting, which tells Write that a
            // Flush is already under way. The wait's own error can be dropped, since the next
            // write_some meets a closed socket itself.
            if (error == asio::error::would_block)
                return socket.async_wait(tcp::socket::wait_write, [this](std::error_code) { Flush(); });
            // A failed write is removed like a finished one and the loop goes on, so after a Close
            // every queued write gets its completion. The entry is popped last because `first`
            // refers into the queue.
            if (error || first.sent == first.bytes.size()) {
                first.done(ToStatus(error));
                outgoing.pop_front();
            }
        }
    }

    void Close() {
        std::error_code ignored; // the peer may be gone already
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        // With the guard gone, run returns once the pending handlers are through.
        keepRunning.reset();
    }
};

TcpSocket::TcpSocket()
    : m_State(std::make_shared<State>()), m_Thread([&context = m_State->context] { context.run(); }) {}

TcpSocket::~TcpSocket() {
    // Halt must come first: only after the join may this thread close the socket without posting.
    Halt();
    m_State->Close();
}

void TcpSocket::Connect(std::string host, uint16_t port, Completion done) {
    // The lambda holds a plain reference to State, so whoever calls it must keep State alive. The
    // look-up thread does so with its own shared pointer, even past the destructor.
    const auto connect = [&state = *m_State, done = std::move(done)](std::vector<tcp::endpoint> candidates) {
        asio::post(state.context,
                   [&state, done, candidates = std::move(candidates)] { state.Connect(candidates, done); });
    };
    std::error_code notAnAddress;
    if (const auto address = asio::ip::make_address_v4(host, notAnAddress); !notAnAddress)
        return connect({{address, port}});

    // A name look-up cannot be cancelled, so it gets a thread that nobody waits for.
    std::thread([state = m_State, host = std::move(host), port, connect] {
        std::error_code error; // leaves no candidates, which fails the connect
        const auto found = tcp::resolver(state->context).resolve(tcp::v4(), host, ToText(port), error);
        connect({found.begin(), found.end()});
    }).detach();
}

const std::string& TcpSocket::RemoteAddress() const {
    return m_State->remoteAddress;
}

uint16_t TcpSocket::RemotePort() const {
    return m_State->remotePort;
}

void TcpSocket::ReadSome(std::span<uint8_t> into, ReadCompletion done) {
    asio::post(m_State->context, [&state = *m_State, into, done = std::move(done)] {
        state.socket.async_read_some(
            asio::buffer(into.data(), into.size()), [done](std::error_code error, size_t count) {
                // End of file counts as a success with 0 bytes, so that a peer's orderly close is
                // no failure.
                done(error && error != asio::error::eof ? Result<size_t>(Failure(error.message())) : count);
            });
    });
}

void TcpSocket::Write(std::span<const uint8_t> bytes, Completion done) {
    State::Outgoing write{{bytes.begin(), bytes.end()}, std::move(done)};
    asio::post(m_State->context, [&state = *m_State, write = std::move(write)]() mutable {
        state.outgoing.push_back(std::move(write));
        // A longer queue means that a Flush is waiting for room and will reach this entry by
        // itself.
        if (state.outgoing.size() == 1)
            state.Flush();
    });
}

void TcpSocket::Close() {
    asio::post(m_State->context, [&state = *m_State] { state.Close(); });
}

void TcpSocket::Halt() {
    // Makes a second Halt harmless, such as the destructor's after an explicit one.
    if (!m_Thread.joinable())
        return;
    // Posted, so that the writes asked for so far are tried first.
    asio::post(m_State->context, [&context = m_State->context] { context.stop(); });
    m_Thread.join();
}

} // namespace spire
