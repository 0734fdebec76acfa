#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QUuid>
#include <optional>

// The JSON forms that stored data relies on, shared by every record:
// - a date is a number: seconds, with fraction, since 2001-01-01 00:00:00 UTC;
// - a UUID is its canonical text in upper case, without braces;
// - a stored value may be any JSON value at the top level, a bare number or null included.
namespace JsonForm {

double secondsSinceReferenceDate(const QDateTime &date);
std::optional<QDateTime> toDate(const QJsonValue &value);

QString fromUuid(const QUuid &uuid);
std::optional<QUuid> toUuid(const QJsonValue &value);

// A whole integer within the signed 64-bit range; fractions and other types are not integers.
std::optional<qint64> toInteger(const QJsonValue &value);

// Parses JSON text whose top level may be any value; nothing when it is not JSON.
std::optional<QJsonValue> read(const QByteArray &text);

// The texts of the elements of a JSON array, as they stand in `text`, each checked against
// JSON's grammar but not read. Damage costs only the element it is in, whatever it is (an
// element cut short, a quote or bracket lost or added, a stray byte; a lost comma costs
// the element after it): the elements before the first damage are found from the start,
// those after the last one from the end, and what lies between stands as one element, as
// it is, for its reader to refuse. The elements keep their order. Nothing when the text is
// no array: it is empty, neither opens nor closes as one, or nothing in it stands whole.
std::optional<QList<QByteArrayView>> arrayElements(QByteArrayView text);

} // namespace JsonForm
