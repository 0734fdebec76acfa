/*
 * Checks the fixed list of random prompt samples: exactly twenty-three entries, entry 18 kept
 * verbatim, no duplicates (the set built from the list must be as large as the list), and each
 * entry 36 to 394 characters long with no surrounding whitespace.
 */
#include "Scenes/Generate/RandomPromptSamples.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(RandomPromptSamples, AreTwentyThreeDistinctPromptsOfAPromptsLength)
{
    const QStringList &samples = randomPromptSamples();
    ASSERT_EQ(samples.size(), 23);
    // Kept word for word, typo included.
    EXPECT_EQ(samples.at(18),
              QStringLiteral(
                  "extraterrestrial alien lanscape with an eco futuristic city, photo, 4k, sharp focus"));
    EXPECT_EQ(QSet<QString>(samples.begin(), samples.end()).size(), samples.size());
    for (const QString &sample : samples) {
        EXPECT_GE(sample.size(), 36) << sample.toStdString();
        EXPECT_LE(sample.size(), 394) << sample.toStdString();
        EXPECT_EQ(sample, sample.trimmed()) << sample.toStdString();
    }
}
