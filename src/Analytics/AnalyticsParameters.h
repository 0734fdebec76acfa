#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <variant>

// One property value of an analytics event or user: the kinds the app logs.
using AnalyticsValue = std::variant<QString, QStringList, qint64, QUuid, QDateTime>;

// An event's properties by Title Case key ("Style", "Error Message", ...). An event
// logged without parameters passes none (std::nullopt), which is not the same as
// an empty map.
using AnalyticsParameters = QMap<QString, AnalyticsValue>;
