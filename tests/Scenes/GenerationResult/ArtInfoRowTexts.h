#pragma once

#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/StackView.h"
#include "Scenes/GenerationResult/InfoRows/InfoRowView.h"
#include "Scenes/GenerationResult/InfoRows/InlineInfoView.h"

#include <QStringList>

// An artwork page's info rows as text, top to bottom: "title = value" for a row with a
// value, the title alone for the others, and "—" for a separator.
inline QStringList rowTexts(StackView *column)
{
    QStringList texts;
    for (QWidget *view : column->arrangedSubviews()) {
        if (view->objectName() == QStringLiteral("infoSeparator")) {
            texts << QStringLiteral("—");
        } else if (auto *inline_ = qobject_cast<InlineInfoView *>(view)) {
            texts << inline_->viewModel().title + QStringLiteral(" = ") + inline_->viewModel().selectionText;
        } else if (auto *row = qobject_cast<InfoRowView *>(view)) {
            texts << row->titleLabel()->text();
        }
    }
    return texts;
}
