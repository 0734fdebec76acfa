#pragma once

#include <QStringList>

// The sample prompts the generate screen's random-prompt button picks from: image
// descriptions in English, mostly comma-separated phrases. They are data, not
// localized texts.
const QStringList &randomPromptSamples();
