#pragma once

#include "APIError.h"

#include <variant>

// The outcome of a backend call: the reply, or the error to show.
template <typename Success>
class Result
{
public:
    Result(Success value)
        : m_outcome(std::move(value))
    {}
    Result(APIError error)
        : m_outcome(std::move(error))
    {}

    bool isSuccess() const { return std::holds_alternative<Success>(m_outcome); }
    const Success &value() const { return std::get<Success>(m_outcome); }
    const APIError &error() const { return std::get<APIError>(m_outcome); }

    friend bool operator==(const Result &, const Result &) = default;

private:
    std::variant<Success, APIError> m_outcome;
};
