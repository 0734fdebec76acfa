/*
 * Checks the process-wide NamedColors registry: each name holds a light and a dark colour, the
 * current appearance picks between them, registering a name again replaces its pair, and an
 * unknown name gives missingColor instead of failing. The app starts dark, so a test that changes
 * the appearance uses AppearanceGuard to put the old one back for later tests.
 */
#include "Platform/UI/Theme/NamedColors.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

namespace {

// Puts the appearance back after a test that changes it.
class AppearanceGuard
{
public:
    AppearanceGuard()
        : m_appearance(NamedColors::appearance())
    {}
    // Restores at scope end, so tests that run afterwards see the appearance from before this one.
    ~AppearanceGuard() { NamedColors::setAppearance(m_appearance); }

private:
    NamedColors::Appearance m_appearance;
};

} // namespace

TEST(NamedColors, GivesTheDarkValueBecauseTheAppRunsDark)
{
    // The light colour is passed first and the dark second, as the next test confirms by switching
    // appearance.
    NamedColors::registerColor(QStringLiteral("testBackground"), QColor(250, 250, 250), QColor(13, 13, 16));
    // This holds only while no earlier test has left the appearance light.
    EXPECT_EQ(NamedColors::appearance(), NamedColors::Appearance::dark);
    EXPECT_EQ(NamedColors::color(QStringLiteral("testBackground")), QColor(13, 13, 16));
}

TEST(NamedColors, FollowsTheAppearanceAndTheLatestRegistration)
{
    AppearanceGuard guard;
    NamedColors::registerColor(QStringLiteral("testText"), Qt::black, Qt::white);
    NamedColors::setAppearance(NamedColors::Appearance::light);
    EXPECT_EQ(NamedColors::color(QStringLiteral("testText")), QColor(Qt::black));

    // Re-registering the same name replaces both colours, and the light one is taken at once
    // because the appearance is light.
    NamedColors::registerColor(QStringLiteral("testText"), Qt::darkGray, Qt::lightGray);
    EXPECT_EQ(NamedColors::color(QStringLiteral("testText")), QColor(Qt::darkGray));
    NamedColors::setAppearance(NamedColors::Appearance::dark);
    EXPECT_EQ(NamedColors::color(QStringLiteral("testText")), QColor(Qt::lightGray));
}

TEST(NamedColors, AnUnknownNameShowsTheMissingColourInsteadOfStopping)
{
    EXPECT_FALSE(NamedColors::contains(QStringLiteral("neverRegistered")));
    EXPECT_EQ(NamedColors::color(QStringLiteral("neverRegistered")), NamedColors::missingColor);
    // A second lookup also gives missingColor rather than stopping.
    EXPECT_EQ(NamedColors::color(QStringLiteral("neverRegistered")), NamedColors::missingColor);
}
