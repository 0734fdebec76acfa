#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <initializer_list>

// For tests of records' JSON forms: a document's top-level object and the keys it holds.
namespace JsonKeys {

inline QJsonValue parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

inline QSet<QString> keysOf(const QJsonObject &json)
{
    const QStringList keys = json.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

inline QSet<QString> keySet(std::initializer_list<const char *> keys)
{
    QSet<QString> set;
    for (const char *key : keys) {
        set.insert(QLatin1String(key));
    }
    return set;
}

} // namespace JsonKeys
