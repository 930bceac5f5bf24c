/*
 * Work runs on a pool of two threads, while a queue pairs the future of a job with its follow-up,
 * and `Complete` takes jobs from the front.
 */
#include "engine/core/Jobs.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <deque>
#include <future>

namespace spire {
namespace {

constexpr size_t kWorkers = 2;

struct Job {
    std::future<void> finished;
    Action done;
};

std::unique_ptr<asio::thread_pool> s_Workers;
std::deque<Job> s_Jobs;

} // namespace

void Jobs::Run(Action work, Action done) {
    if (!s_Workers)
        s_Workers = std::make_unique<asio::thread_pool>(kWorkers);
    std::packaged_task<void()> task(std::move(work));
    s_Jobs.push_back({task.get_future(), std::move(done)});
    asio::post(*s_Workers, [task = std::move(task)]() mutable { task(); });
}

void Jobs::Complete(bool wait) {
    // Counted up front: a job started by some `done` waits for the next call.
    for (size_t left = s_Jobs.size(); left > 0; --left) {
        if (!wait && s_Jobs.front().finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        Job job = std::move(s_Jobs.front());
        s_Jobs.pop_front();
        // Rethrows what the work threw; `done` is then skipped.
        job.finished.get();
        job.done();
    }
}

bool Jobs::IsIdle() {
    return s_Jobs.empty();
}

void Jobs::StopAll() {
    s_Workers.reset();
    s_Jobs.clear();
}

} // namespace spire
