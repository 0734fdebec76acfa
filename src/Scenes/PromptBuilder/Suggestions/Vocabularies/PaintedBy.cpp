/*
 * Builds the painters vocabulary. Two fixed name lists are turned into square cards whose fragment
 * is "painted by" followed by the name. The city-view painters come first under the cityscapes
 * category, then the portrait painters under portraits. A name in both lists, such as Vincent van
 * Gogh, becomes two suggestions with the same title, one in each category.
 */
#include "PaintedBy.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Painters of city views, then portrait painters, all long dead. Van Gogh painted both;
// Vermeer stands by his full name among the city views and his short one among the
// portraits.
const QStringList &cityscapePainters()
{
    static const QStringList names{
        u"Canaletto"_s,           u"Bernardo Bellotto"_s,  u"Francesco Guardi"_s, u"Giovanni Paolo Panini"_s,
        u"Gerrit Berckheyde"_s,   u"Jan van der Heyden"_s, u"Johannes Vermeer"_s, u"J. M. W. Turner"_s,
        u"Gustave Caillebotte"_s, u"Utagawa Hiroshige"_s,  u"Vincent van Gogh"_s,
    };
    return names;
}

const QStringList &portraitPainters()
{
    static const QStringList names{
        u"Vincent van Gogh"_s,
        u"Vermeer"_s,
        u"Rembrandt"_s,
        u"Frans Hals"_s,
        u"Diego Velázquez"_s,
        u"Anthony van Dyck"_s,
        u"Hans Holbein"_s,
        u"Albrecht Dürer"_s,
        u"Thomas Gainsborough"_s,
        u"Joshua Reynolds"_s,
        u"Jean-Auguste-Dominique Ingres"_s,
        u"Élisabeth Vigée Le Brun"_s,
        u"Titian"_s,
    };
    return names;
}

void appendPainters(QList<PromptSuggestion> &suggestions, const QStringList &names,
                    PromptSuggestionCategory category)
{
    for (const QString &name : names) {
        // For example, "Titian" becomes the fragment "painted by Titian", shown with the title
        // "Titian".
        suggestions.append({name, name, {u"painted by "_s + name}, {category}});
    }
}

} // namespace

PaintedBy::PaintedBy()
    : PromptSuggestionVocabulary(u"paintedBy"_s, PromptUIStyle::square, [] {
        // The inner lambda runs once, when this static is first initialized. Later constructions
        // reuse the combined list.
        static const QList<PromptSuggestion> suggestions = [] {
            QList<PromptSuggestion> all;
            // The city views are appended before the portraits, which fixes the display order
            // within the group.
            appendPainters(all, cityscapePainters(), PromptSuggestionCategory::cityscapes);
            appendPainters(all, portraitPainters(), PromptSuggestionCategory::portraits);
            return all;
        }();
        return suggestions;
    }())
{}
