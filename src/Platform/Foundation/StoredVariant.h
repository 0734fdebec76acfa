#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// A value as the defaults keep it in a file: one QVariant in Qt's data stream form (Qt 6.4).
// Only the kinds the defaults wrappers store are read back: Booleans, integers and
// floating-point numbers of every width, texts, data blobs, URLs, dates, and lists and
// dictionaries of these. Every size the bytes declare is checked against the bytes that
// follow before anything is made of them, so damaged bytes never cost more memory than they
// take up, and a kind that the app never stores is never handed to Qt's reader for it. A
// date is read in UTC, in local time or at a fixed offset (one in a zone at a fixed offset
// as a date at that offset), never in a time zone named by a place, whose name Qt's reader
// would look up as a file.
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
