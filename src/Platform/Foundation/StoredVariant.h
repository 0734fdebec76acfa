#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// A value as the defaults keep it in a file: one QVariant in Qt's data stream form (Qt 6.4).
// Only the kinds the app stores are read back: data blobs and Booleans (every other value
// is JSON text in a blob). Every size the bytes declare is checked against the bytes that
// follow before anything is made of them, so damaged bytes never cost more memory than they
// take up, and a kind that the app never stores (a number, a text, a date, a URL, a list...)
// is never handed to Qt's reader for it.
class StoredVariant
{
public:
    static QByteArray bytes(const QVariant &value);
    // The value the bytes hold, all of them; nothing when they hold anything else.
    static std::optional<QVariant> read(QByteArrayView bytes);
    // The same for a dictionary of such values under text keys, as the former single
    // defaults file holds them.
    static std::optional<QVariantMap> readDictionary(QByteArrayView bytes);
};
