// A first-in-first-out queue of shared objects that any thread may use.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

namespace spire {

template <class T>
class ConcurrentQueue {
public:
    void Push(std::shared_ptr<T> item) {
        const std::lock_guard lock(m_Mutex);
        m_Items.push_back(std::move(item));
    }

    // Null when the queue is empty.
    std::shared_ptr<T> Pop() {
        const std::lock_guard lock(m_Mutex);
        if (m_Items.empty())
            return nullptr;
        std::shared_ptr<T> oldest = std::move(m_Items.front());
        m_Items.pop_front();
        return oldest;
    }

private:
    std::mutex m_Mutex;
    std::deque<std::shared_ptr<T>> m_Items;
};

} // namespace spire
