// Static state that lasts for one run of the engine, so that a process can launch the game many times.
#pragma once

#include <memory>

namespace spire {

// Declared beside static state: `const ResetAfterRun s_Reset([] { s_Count = 0; });`. The function runs when the
// engine shuts down, after the scene is gone. Resets run in no particular order and only put values back.
class ResetAfterRun {
public:
    explicit ResetAfterRun(void (*reset)());

    static void RunAll();

private:
    void (*m_Reset)();
    const ResetAfterRun* m_Next;
};

// Gives T a `GetInstance()`: one T, made on first use and dropped when the run ends.
template <class T>
class Singleton {
public:
    static T& GetInstance() {
        static std::unique_ptr<T> s_Instance;
        static const ResetAfterRun s_Reset([] { s_Instance.reset(); });
        if (!s_Instance)
            s_Instance = std::make_unique<T>();
        return *s_Instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace spire
