#pragma once

#include <utility>
#include <variant>

// What an operation that makes a value did: true when it is done, with the value; else
// false, with why not (a reason the caller tells apart, where an Outcome's text is not
// enough). Like an Outcome, it is never left unread.
template <typename T, typename Reason>
class [[nodiscard]] Produced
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
    const Reason &reason() const { return std::get<1>(m_state); }

    friend bool operator==(const Produced &, const Produced &) = default;

private:
    std::variant<T, Reason> m_state;
};
