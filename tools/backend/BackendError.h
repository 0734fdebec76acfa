#pragma once

#include <QByteArray>
#include <QString>

// The backend's error record: {"responseText": {"id", "message", "name"}, "statusCode"}.
struct BackendError
{
    int statusCode = 400;
    QString name;
    QString message;

    // A fresh record id each time, as the backend gives every error its own.
    QByteArray toJson() const;
};
