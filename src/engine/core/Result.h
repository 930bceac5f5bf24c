// How operations on outside data report failure.
#pragma once

#include "engine/core/Format.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace spire {

// What went wrong and where, in one line fit for a person. Readers of nested data throw it to unwind; operations
// that others call catch it and return it as a `Result`.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Failure(std::string_view format, const First& first, const Rest&... rest)
        : std::runtime_error(Format(format, first, rest...)) {}
};

// Success, or the reason why not.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(const Failure& failure) : m_Error(failure.what()) {}

    explicit operator bool() const { return !m_Error; }
    std::string Error() const { return m_Error.value_or(""); }

    void OrThrow() const {
        if (m_Error)
            throw Failure(*m_Error);
    }

private:
    std::optional<std::string> m_Error;
};

// A value, or the reason why there is none. Reading the value of a failed result throws its failure.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(const Failure& failure) : m_Status(failure) {}

    explicit operator bool() const { return m_Value.has_value(); }
    std::string Error() const { return m_Status.Error(); }

    T& operator*() & { return m_Status.OrThrow(), *m_Value; }
    const T& operator*() const& { return m_Status.OrThrow(), *m_Value; }
    T operator*() && { return std::move(**this); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::optional<T> m_Value;
    Status m_Status;
};

} // namespace spire
