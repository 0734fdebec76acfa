#pragma once

#include "Localization/Localization.h"
#include "PromptSuggestionListProtocol.h"

#include <initializer_list>
#include <utility>

// What every built-in vocabulary stores: its key (also its icon name), its title in
// the interface language, no categories of its own, its section style and its
// suggestions. `Self` is the vocabulary type, which copies make.
template <typename Self>
class PromptSuggestionVocabulary : public PromptSuggestionListProtocol
{
public:
    QString staticName() const override { return m_staticName; }
    QString title() const override { return m_title; }
    QList<PromptSuggestionCategory> categories() const override { return m_categories; }
    QString iconName() const { return m_iconName; }
    PromptUIStyle ui() const override { return m_ui; }
    const PromptSuggestionGroup &promptGroup() const override { return m_promptGroup; }
    PromptSuggestionGroup &promptGroup() override { return m_promptGroup; }

    std::unique_ptr<PromptSuggestionListProtocol> clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self &>(*this));
    }

protected:
    // The suggestions are a table made once per run; each vocabulary shares its texts.
    PromptSuggestionVocabulary(const QString &key, PromptUIStyle ui,
                               const QList<PromptSuggestion> &suggestions)
        : m_staticName(key)
        , m_title(localizedString(key))
        , m_iconName(key)
        , m_ui(ui)
        , m_promptGroup{suggestions}
    {}

    // Suggestions of one fragment each, all under one category, each pictured by its title.
    static QList<PromptSuggestion> oneFragmentEach(std::initializer_list<std::pair<QString, QString>> rows,
                                                   PromptSuggestionCategory category)
    {
        QList<PromptSuggestion> suggestions;
        suggestions.reserve(qsizetype(rows.size()));
        for (const auto &[title, fragment] : rows) {
            suggestions.append({title, title, {fragment}, {category}});
        }
        return suggestions;
    }

private:
    QString m_staticName;
    QString m_title;
    QList<PromptSuggestionCategory> m_categories;
    QString m_iconName;
    PromptUIStyle m_ui;
    PromptSuggestionGroup m_promptGroup;
};
