#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A last-in, first-out stack of values. Index 0 of `items` is the top, the element
// pushed last. Copies are independent; there is no limit to its depth.
template <typename T>
struct Stack
{
    QList<T> items;

    void push(const T &element) { items.prepend(element); }
    // The top element, taken off; nothing on an empty stack, which stays as it is.
    std::optional<T> pop()
    {
        if (items.isEmpty()) {
            return std::nullopt;
        }
        return items.takeFirst();
    }
    bool isEmpty() const { return items.isEmpty(); }

    // For diagnostics: a begin line, one line per element from the top, an end line.
    QString description() const
    {
        QStringList lines;
        for (const T &element : items) {
            lines.append(textForm(element));
        }
        return QStringLiteral("---- Stack begin ----\n") + lines.join(QLatin1Char('\n')) +
               QStringLiteral("\n---- Stack End ----");
    }

private:
    static QString textForm(const QString &text) { return text; }
    static QString textForm(const QStringList &texts)
    {
        QStringList quoted;
        for (const QString &text : texts) {
            quoted.append(QLatin1Char('"') + text + QLatin1Char('"'));
        }
        return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    template <typename Number>
    static QString textForm(Number number)
    {
        return QString::number(number);
    }
};
