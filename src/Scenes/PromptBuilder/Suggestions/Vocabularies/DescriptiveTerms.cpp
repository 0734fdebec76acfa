/*
 * Builds the characters vocabulary of drawing and animation kinds: fourteen square cards, each
 * shown by its title.
 */
#include "DescriptiveTerms.h"

using namespace Qt::StringLiterals;

DescriptiveTerms::DescriptiveTerms()
    : PromptSuggestionVocabulary(u"descriptiveTerms"_s, PromptUIStyle::square, [] {
        // Each fragment is its title in lower case, except that "3D" and "2D" keep their capitals.
        // The static table is made on the first construction, and every later instance starts from
        // it.
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Animation"_s, u"animation"_s},
                {u"Anime"_s, u"anime"_s},
                {u"Cartoon"_s, u"cartoon"_s},
                {u"Comic Book"_s, u"comic book"_s},
                {u"Character Design"_s, u"character design"_s},
                {u"Character Modeling"_s, u"character modeling"_s},
                {u"Children Illustration"_s, u"children illustration"_s},
                {u"Fan Art"_s, u"fan art"_s},
                {u"Digital Illustration"_s, u"digital illustration"_s},
                {u"Cartoon Graphics"_s, u"cartoon graphics"_s},
                {u"Vector Illustration"_s, u"vector illustration"_s},
                {u"3D Animation"_s, u"3D animation"_s},
                {u"2D Animation"_s, u"2D animation"_s},
                {u"Game Art"_s, u"game art"_s},
            },
            PromptSuggestionCategory::characters);
        return suggestions;
    }())
{}
