#pragma once

#include "APIResponseText.h"

#include <QByteArray>

// The error record the backend sends instead of a reply. Every key is required.
struct APIErrorModel
{
    APIResponseText responseText;
    qint64 statusCode = 0;

    static std::optional<APIErrorModel> fromJson(const QJsonValue &value);
    static std::optional<APIErrorModel> fromJson(const QByteArray &body);

    // Two records are the same error when their status codes are equal; the texts do not count.
    friend bool operator==(const APIErrorModel &a, const APIErrorModel &b)
    {
        return a.statusCode == b.statusCode;
    }
};
