#pragma once

#include "APIErrorModel.h"

#include <variant>

// The error value of both backend services, carrying the text to show.
class APIError
{
public:
    enum class Kind
    {
        invalidResponse,
        customError,
        stabilityError,
        invalidData
    };

    static APIError invalidResponse(const QString &text) { return APIError(Kind::invalidResponse, text); }
    // A failure without a backend error record; the text is localized and ready to show.
    static APIError customError(const QString &text) { return APIError(Kind::customError, text); }
    // The backend's error record, with the localized text mapped from it.
    static APIError stabilityError(const APIErrorModel &model, const QString &errorMessage)
    {
        APIError error(Kind::stabilityError, errorMessage);
        error.m_model = model;
        return error;
    }
    static APIError invalidData() { return APIError(Kind::invalidData, {}); }

    Kind kind() const { return m_kind; }
    // The text to show: the custom error's text or the backend error's message.
    const QString &message() const { return m_message; }
    // The backend's record, for a stabilityError only.
    const std::optional<APIErrorModel> &model() const { return m_model; }

    friend bool operator==(const APIError &, const APIError &) = default;

private:
    APIError(Kind kind, const QString &message)
        : m_kind(kind)
        , m_message(message)
    {}

    Kind m_kind;
    QString m_message;
    std::optional<APIErrorModel> m_model;
};
