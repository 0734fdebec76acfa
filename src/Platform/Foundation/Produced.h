#pragma once

#include <utility>
#include <variant>

// What an operation that makes a value did: true when it is done, with the value; else
// false, with why not (a reason the caller tells apart, where an Outcome's text is not
// enough).
template <typename T, typename Reason>
class Produced
{
public:
    Produced(T value)
        : m_state(std::move(value))
    {}
    Produced(Reason reason)
        : m_state(std::move(reason))
    {}

    explicit operator bool() const { return m_state.index() == 0; }
    // Only when done.
    const T &value() const { return std::get<0>(m_state); }
    // Only when it failed.
    Reason reason() const { return std::get<1>(m_state); }

private:
    std::variant<T, Reason> m_state;
};
