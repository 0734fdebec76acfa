/*
 * Builds the labelled rows for an artwork's stored request and appends them to a stack view, with
 * a faint separator between neighbours. Both request kinds start from the same four rows made by
 * commonRows. The image request appends its reference-picture row and strength row to that list
 * before addSeparated places them, so the page shows the rows in list order.
 */
#include "ArtInfoRowsBuilder.h"

#include "Common/Extension/AppColors.h"
#include "Common/Views/SeparatorView.h"
#include "DefaultInfoView.h"
#include "InitImageInfoView.h"
#include "InlineInfoView.h"
#include "Localization/Localization.h"
#include "Platform/UI/Layout/StackView.h"
#include "Records/Style.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The lines between the rows: the text colour, faint.
constexpr qreal separatorAlpha = 0.1;

// A number as its shortest text that reads back the same, always with a decimal point:
// 0.35 as "0.35", 35 as "35.0".
QString decimalText(double value)
{
    // The 'g' format with FloatingPointShortest gives the fewest digits that read back as the same
    // double, and may switch to exponent form for very large or very small values.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only a plain whole-number text gets ".0" appended. Exponent, infinity and NaN texts are left
    // unchanged, because a trailing ".0" would spoil them.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) &&
        !text.contains(u"nan"_s)) {
        text += u".0"_s;
    }
    return text;
}

} // namespace

template <typename Request>
QList<QWidget *> ArtInfoRowsBuilder::commonRows(const Request &request)
{
    // A request without a text prompt still gets a prompt row, with an empty value.
    const QString prompt = Prompt::firstText(request.textPrompts).value_or(QString());
    // A request without a style preset was made without a style.
    const Style style(request.stylePreset.value_or(QString()));
    return {
        new DefaultInfoView({localizedString(u"generationResult.prompt"_s), prompt}),
        new InlineInfoView({localizedString(u"generationResult.style"_s), style.categoryInput().name}),
        new InlineInfoView(
            {localizedString(u"generationResult.iterations"_s), QString::number(shownIterations)}),
        new InlineInfoView({localizedString(u"generationResult.size"_s),
                            u"%1 : %2"_s.arg(request.width).arg(request.height)}),
    };
}

void ArtInfoRowsBuilder::addRows(StackView &stack, const StoredTextRequestModel &request)
{
    addSeparated(stack, commonRows(request));
}

void ArtInfoRowsBuilder::addRows(StackView &stack, const StoredImageRequestModel &request)
{
    // The list returned by commonRows is extended with operator<<, so the picture row and the
    // strength row follow the size row.
    addSeparated(stack, commonRows(request)
                            << new InitImageInfoView({localizedString(u"imagePicker.title"_s),
                                                      request.inputImageURL(), int(request.width),
                                                      int(request.height)})
                            << new InlineInfoView(
                                   {localizedString(u"imagePicker.imageStrength"_s),
                                    decimalText(request.imageStrength.value_or(strengthWithoutValue))}));
}

void ArtInfoRowsBuilder::addSeparated(StackView &stack, const QList<QWidget *> &rows)
{
    for (QWidget *row : rows) {
        // A separator goes before each row unless the stack is still empty. Four rows added to an
        // empty stack come out as row, line, row, line, row, line, row. A stack that already holds
        // views also gets a line before the first new row.
        if (!stack.arrangedSubviews().isEmpty()) {
            auto *separator =
                new SeparatorView(AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), separatorAlpha));
            separator->setObjectName(u"infoSeparator"_s);
            stack.addArrangedSubview(separator);
        }
        stack.addArrangedSubview(row);
    }
}
