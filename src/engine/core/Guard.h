// Keeps a deferred callback from touching a subject that is gone.
#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <utility>

namespace spire {

// A span of time that callbacks can be tied to, such as one battle or one opening of a window.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Ends the span for everything tied to it so far, and begins a new one.
    void Renew() { m_Token = std::make_shared<char>(); }

private:
    friend class Guard;

    std::shared_ptr<char> m_Token = std::make_shared<char>();
};

template <class T>
concept Guardable = std::derived_from<T, Object> || requires(T* subject) {
    subject->weak_from_this();
};

// Knows whether a subject still exists. A default guard has no subject and always lets calls through.
class Guard {
public:
    Guard() = default;
    Guard(const Lifetime& lifetime) : Guard(lifetime.m_Token) {}

    template <class T>
    Guard(const std::shared_ptr<T>& subject) : m_Kind(Kind::Shared), m_Shared(subject) {}

    template <Guardable T>
    Guard(T* subject) {
        if constexpr (std::derived_from<T, Object>) {
            m_Kind = Kind::Object;
            m_Object = subject->Id();
        } else {
            m_Kind = Kind::Shared;
            m_Shared = subject->weak_from_this();
        }
    }

    bool IsAlive() const {
        return m_Kind == Kind::None || (m_Kind == Kind::Object ? Object::IsAlive(m_Object) : !m_Shared.expired());
    }

    // Keeps a shared subject from being freed by the very call that runs on it.
    [[nodiscard]] std::shared_ptr<const void> Pin() const { return m_Shared.lock(); }

private:
    enum class Kind { None, Object, Shared };

    Kind m_Kind = Kind::None;
    ObjectId m_Object;
    std::weak_ptr<const void> m_Shared;
};

// `function`, made to do nothing once its subject is gone: `Guarded(this, [this] { Refresh(); })`.
template <class Function>
auto Guarded(Guard guard, Function function) {
    return [guard = std::move(guard), function = std::move(function)](auto&&... arguments) mutable {
        if (const auto pin = guard.Pin(); guard.IsAlive())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace spire
