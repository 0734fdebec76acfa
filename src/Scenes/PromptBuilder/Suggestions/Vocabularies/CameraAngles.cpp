/*
 * Builds the photography vocabulary of shot framings: eight square cards, each adding one
 * fragment.
 */
#include "CameraAngles.h"

using namespace Qt::StringLiterals;

CameraAngles::CameraAngles()
    : PromptSuggestionVocabulary(u"cameraAngles"_s, PromptUIStyle::square, [] {
        // The rows run from the closest framing to the widest, then come the angles. The table is
        // built once per run, on the first construction.
        static const QList<PromptSuggestion> suggestions = oneFragmentEach(
            {
                {u"Extreme Close Up"_s, u"extreme close-up shot"_s},
                {u"Close Up"_s, u"close-up shot"_s},
                {u"Medium Shot"_s, u"medium shot"_s},
                {u"Long Shot"_s, u"long shot"_s},
                {u"Extreme Long Shot"_s, u"extreme long shot"_s},
                {u"Overhead View"_s, u"overhead view shot"_s},
                {u"Low Angle"_s, u"low angle shot"_s},
                {u"Tilted Frame"_s, u"tilted frame shot"_s},
            },
            PromptSuggestionCategory::photography);
        return suggestions;
    }())
{}
