/*
 * Builds the photography vocabulary of lens and focus effects: six square cards, each adding one
 * fragment.
 */
#include "CameraAdjustments.h"

using namespace Qt::StringLiterals;

CameraAdjustments::CameraAdjustments()
    : PromptSuggestionVocabulary(u"cameraAdjustments"_s, PromptUIStyle::square, [] {
        // Several fragments end in "shot", so "Bokeh" adds "bokeh shot". The table is built once,
        // on the first construction.
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Motion Blur"_s, u"motion blur"_s},
                {u"Macro Lens"_s, u"macro lens"_s},
                {u"Fish-Eye Lens"_s, u"fish-eye lens shot"_s},
                {u"Tilt Shift"_s, u"tilt shift camera shot"_s},
                {u"Bokeh"_s, u"bokeh shot"_s},
                {u"Deep Depth of Field"_s, u"deep depth of field shot"_s},
            },
            PromptSuggestionCategory::photography);
        return suggestions;
    }())
{}
