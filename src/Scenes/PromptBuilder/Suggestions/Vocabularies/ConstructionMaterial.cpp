/*
 * Builds the architecture vocabulary of building materials as six square cards.
 */
#include "ConstructionMaterial.h"

using namespace Qt::StringLiterals;

ConstructionMaterial::ConstructionMaterial()
    : PromptSuggestionVocabulary(u"constructionMaterial"_s, PromptUIStyle::square, [] {
        // Each fragment reads "made of" plus the material, so "Brick" adds "made of brick". The
        // table is built on the first construction only.
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Concrete"_s, u"made of concrete"_s},
                {u"Wood"_s, u"made of wood"_s},
                {u"Steel"_s, u"made of steel"_s},
                {u"Brick"_s, u"made of brick"_s},
                {u"Stone"_s, u"made of stone"_s},
                {u"Glass"_s, u"made of glass"_s},
            },
            PromptSuggestionCategory::architecture);
        return suggestions;
    }())
{}
