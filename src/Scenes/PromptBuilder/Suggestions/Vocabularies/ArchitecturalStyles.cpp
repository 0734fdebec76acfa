/*
 * Builds the architecture vocabulary as sixteen square-card suggestions. Each shows its title and
 * adds one prompt fragment under the architecture category.
 */
#include "ArchitecturalStyles.h"

using namespace Qt::StringLiterals;

ArchitecturalStyles::ArchitecturalStyles()
    : PromptSuggestionVocabulary(u"architecturalStyles"_s, PromptUIStyle::square, [] {
        // The function-local static is built on the first construction only; every later instance
        // starts from that same table. A fragment may say more than its title does: "Gothic" adds
        // "gothic architecture" and "Baroque" adds "baroque style".
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Sustainable"_s, u"sustainable"_s},
                {u"Deconstructivism"_s, u"deconstructivism architecture"_s},
                {u"High Tech"_s, u"high-tech"_s},
                {u"Minimalism"_s, u"minimalism"_s},
                {u"Neomodernism"_s, u"neomodernism"_s},
                {u"Brutalism"_s, u"brutalism"_s},
                {u"Constructivism"_s, u"constructivism"_s},
                {u"De Stijl"_s, u"de stijl architecture"_s},
                {u"Neofuturism"_s, u"neofuturism"_s},
                {u"Post Modern"_s, u"post modern"_s},
                {u"Modern Architecture"_s, u"modern architecture"_s},
                {u"Victorian"_s, u"victorian"_s},
                {u"Baroque"_s, u"baroque style"_s},
                {u"Gothic"_s, u"gothic architecture"_s},
                {u"Art Deco"_s, u"art deco"_s},
                {u"Bauhaus"_s, u"bauhaus"_s},
            },
            PromptSuggestionCategory::architecture);
        return suggestions;
    }())
{}
