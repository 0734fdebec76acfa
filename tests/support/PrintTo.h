#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <ostream>

// Readable values in GoogleTest failure messages.
inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QByteArray &value, std::ostream *os)
{
    *os << '"' << value.left(200).toStdString() << (value.size() > 200 ? "…" : "") << '"';
}

inline void PrintTo(const QSize &value, std::ostream *os)
{
    *os << value.width() << "×" << value.height();
}
