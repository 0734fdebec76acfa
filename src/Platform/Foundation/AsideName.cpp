#include "AsideName.h"

#include <algorithm>

QString AsideName::text() const
{
    // Joined, not filled in: a name may hold "%2" (a percent-encoded key's file does).
    return name + QLatin1Char('.') + reason + QLatin1Char('.') + QString::number(number);
}

std::optional<AsideName> AsideName::parse(QStringView text)
{
    const qsizetype lastDot = text.lastIndexOf(QLatin1Char('.'));
    if (lastDot <= 0) {
        return std::nullopt;
    }
    const QStringView digits = text.sliced(lastDot + 1);
    // Only numbers as text() writes them: no sign, no leading zero.
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == QLatin1Char('0') ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    const qsizetype reasonDot = text.first(lastDot).lastIndexOf(QLatin1Char('.'));
    if (reasonDot <= 0 || reasonDot + 1 == lastDot) {
        return std::nullopt;
    }
    return AsideName{text.first(reasonDot).toString(),
                     text.sliced(reasonDot + 1, lastDot - reasonDot - 1).toString(), digits.toInt()};
}
