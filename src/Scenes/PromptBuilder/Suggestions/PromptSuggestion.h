#pragma once

#include "PromptSuggestionCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// One suggestion of a vocabulary: a titled picture that adds its prompt fragments, in
// order, when chosen. It is offered under the categories it names.
struct PromptSuggestion
{
    QString title;
    // The picture among the app's art.
    QString imageName;
    // Repeats are kept; a fragment may itself hold a comma.
    QStringList prompts;
    QList<PromptSuggestionCategory> categories;

    bool belongsTo(PromptSuggestionCategory category) const { return categories.contains(category); }
};
