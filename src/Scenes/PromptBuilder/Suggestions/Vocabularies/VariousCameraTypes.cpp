/*
 * Builds the photography vocabulary of films, cameras and processes: ten square cards, each adding
 * one fragment.
 */
#include "VariousCameraTypes.h"

using namespace Qt::StringLiterals;

VariousCameraTypes::VariousCameraTypes()
    : PromptSuggestionVocabulary(u"variousCameraTypes"_s, PromptUIStyle::square, [] {
        // Each fragment is its title in lower case, so "Black & White" adds "black & white". The
        // table is built once, on the first construction.
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Studio Lighting"_s, u"studio lighting"_s},
                {u"Color Slide Film"_s, u"color slide film"_s},
                {u"Instant Camera"_s, u"instant camera"_s},
                {u"Black & White"_s, u"black & white"_s},
                {u"Red-Scale Photography"_s, u"red-scale photography"_s},
                {u"Cyanotype"_s, u"cyanotype"_s},
                {u"Vintage Camera App"_s, u"vintage camera app"_s},
                {u"Rangefinder Camera"_s, u"rangefinder camera"_s},
                {u"Contact Sheet"_s, u"contact sheet"_s},
                {u"Anaglyph"_s, u"anaglyph"_s},
            },
            PromptSuggestionCategory::photography);
        return suggestions;
    }())
{}
