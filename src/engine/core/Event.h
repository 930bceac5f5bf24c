// Multicast callbacks with removal by identity.
#pragma once

#include "engine/core/Guard.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace spire {

using Action = std::function<void()>;

template <class Signature>
class Event;

// Handlers run in the order they were added and may change the event meanwhile: one added during a raise waits for
// the next, one removed during it is not called. A handler on a component or on a shared object falls silent when
// that object is gone. An event with a result gives its last handler's, or a default value when it has none.
template <class Return, class... Arguments>
class Event<Return(Arguments...)> {
public:
    using Function = std::function<Return(Arguments...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Insert(Identity(object, method), GuardOf(object), std::bind_front(method, object));
    }

    // Belongs to `owner`, and is taken out by `RemoveAll(owner)`.
    template <class T>
    void Add(T* owner, Function function) {
        Insert(Identity(owner, nullptr), GuardOf(owner), std::move(function));
    }

    // Only a plain function can be removed again on its own.
    template <class Callable>
    void Add(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>)
            Insert(Identity(nullptr, callable), {}, callable);
        else
            Insert({}, {}, std::move(callable));
    }

    // Each takes out the last handler that was added with the same arguments, if there is one.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        RemoveLast(Identity(object, method));
    }
    void Remove(Return (*function)(Arguments...)) { RemoveLast(Identity(nullptr, function)); }

    void RemoveAll(const void* owner) {
        RemoveIf([&](const Handler& handler) { return handler.identity.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    bool IsEmpty() const { return !m_Handlers || m_Handlers->empty(); }

    Return operator()(Arguments... arguments) const {
        if constexpr (std::is_void_v<Return>) {
            Visit([&](const Function& function) { function(arguments...); });
        } else {
            Return last{};
            Visit([&](const Function& function) { last = function(arguments...); });
            return last;
        }
    }

private:
    struct Identity {
        const void* owner = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> code{};

        Identity() = default;
        template <class Code>
        Identity(const void* object, Code pointer) : owner(object) {
            static_assert(sizeof(Code) <= sizeof(code));
            if constexpr (!std::is_null_pointer_v<Code>)
                std::memcpy(code.data(), &pointer, sizeof(Code));
        }
        bool operator==(const Identity&) const = default;
    };

    struct Handler {
        Identity identity;
        Guard guard;
        Function function;
        bool removed = false;
    };

    using Handlers = std::vector<std::shared_ptr<Handler>>;

    template <class T>
    static Guard GuardOf(T* object) {
        if constexpr (Guardable<T>)
            return object;
        else
            return {};
    }

    template <class Call>
    void Visit(Call call) const {
        const std::shared_ptr<const Handlers> snapshot = m_Handlers;
        if (!snapshot)
            return;
        for (const auto& handler : *snapshot) {
            if (const auto pin = handler->guard.Pin(); !handler->removed && handler->guard.IsAlive())
                call(handler->function);
        }
    }

    // The list to change, apart from any that a raise is walking.
    Handlers& Edit() {
        if (m_Handlers.use_count() != 1)
            m_Handlers = std::make_shared<Handlers>(m_Handlers ? *m_Handlers : Handlers());
        return *m_Handlers;
    }

    void Insert(Identity identity, Guard guard, Function function) {
        RemoveIf([](const Handler& handler) { return !handler.guard.IsAlive(); });
        Edit().push_back(std::make_shared<Handler>(Handler{identity, std::move(guard), std::move(function)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(Edit(), [&](const auto& handler) { return handler->removed = predicate(*handler); });
    }

    void RemoveLast(const Identity& identity) {
        const Handler* last = nullptr;
        for (const auto& handler : Edit()) {
            if (handler->identity == identity)
                last = handler.get();
        }
        RemoveIf([&](const Handler& handler) { return &handler == last; });
    }

    std::shared_ptr<Handlers> m_Handlers;
};

} // namespace spire
