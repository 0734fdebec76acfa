/*
 * Checks the Style record: each case's case name and backend identifier, the sixteen styles the
 * picker offers and their order, the lookup from an identifier back to a selectable style, and the
 * picker items with their localized names and logged values.
 */
#include "Records/Style.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Style, EveryStyleHasItsCaseNameAndBackendIdentifier)
{
    const struct
    {
        Style::Case style;
        QString caseName;
        // Empty for custom and noStyle, which have no backend identifier.
        std::optional<QString> identifier;
    } cases[] = {
        {Style::custom, u"custom"_s, std::nullopt},
        {Style::noStyle, u"noStyle"_s, std::nullopt},
        {Style::threeDModel, u"threeDModel"_s, u"3d-model"_s},
        {Style::analogFilm, u"analogFilm"_s, u"analog-film"_s},
        {Style::anime, u"anime"_s, u"anime"_s},
        {Style::cinematic, u"cinematic"_s, u"cinematic"_s},
        {Style::comicBook, u"comicBook"_s, u"comic-book"_s},
        {Style::digitalArt, u"digitalArt"_s, u"digital-art"_s},
        {Style::enhance, u"enhance"_s, u"enhance"_s},
        {Style::fantasyArt, u"fantasyArt"_s, u"fantasy-art"_s},
        {Style::isometric, u"isometric"_s, u"isometric"_s},
        {Style::lineArt, u"lineArt"_s, u"line-art"_s},
        {Style::lowPoly, u"lowPoly"_s, u"low-poly"_s},
        {Style::modelingCompound, u"modelingCompound"_s, u"modeling-compound"_s},
        {Style::neonPunk, u"neonPunk"_s, u"neon-punk"_s},
        {Style::origami, u"origami"_s, u"origami"_s},
        {Style::photographic, u"photographic"_s, u"photographic"_s},
        {Style::pixelArt, u"pixelArt"_s, u"pixel-art"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Style(c.style).caseName(), c.caseName);
        EXPECT_EQ(Style(c.style).identifier(), c.identifier) << c.caseName.toStdString();
    }
}

TEST(Style, ThePickerOffersSixteenStylesInItsOwnOrder)
{
    QStringList offered;
    for (const Style &style : Style::selectableStyles()) {
        offered.append(style.caseName());
    }
    // custom and enhance are missing from the list. The picker shows sixteen of the eighteen cases
    // above, in an order of its own rather than the order of the cases.
    EXPECT_EQ(offered, (QStringList{u"noStyle"_s, u"cinematic"_s, u"digitalArt"_s, u"anime"_s,
                                    u"photographic"_s, u"fantasyArt"_s, u"analogFilm"_s, u"threeDModel"_s,
                                    u"comicBook"_s, u"pixelArt"_s, u"neonPunk"_s, u"isometric"_s,
                                    u"lineArt"_s, u"modelingCompound"_s, u"lowPoly"_s, u"origami"_s}));
}

TEST(Style, AnIdentifierFindsItsSelectableStyleElseNoStyle)
{
    for (const Style &style : Style::selectableStyles()) {
        // noStyle has no identifier, so value_or turns it into an empty string, and that string
        // must itself find noStyle.
        EXPECT_EQ(Style(style.identifier().value_or(QString())).value(), style.value())
            << style.caseName().toStdString();
    }
    const struct
    {
        QString identifier;
        Style::Case expected;
    } cases[] = {
        {u"pixel-art"_s, Style::pixelArt},
        {u"enhance"_s, Style::noStyle}, // known to the backend but not offered
        {u""_s, Style::noStyle},
        {u"Cinematic"_s, Style::noStyle},
        {u"watercolour"_s, Style::noStyle},
    };
    // Matching is exact and case sensitive. Cinematic, an unknown name and enhance (which the
    // backend knows but the picker does not offer) all fall back to noStyle.
    for (const auto &c : cases) {
        EXPECT_EQ(Style(c.identifier).value(), c.expected) << '"' << c.identifier.toStdString() << '"';
    }
}

TEST(Style, PickerItemsNameTheStyleInTheInterfaceLanguageAndLogItsIdentifier)
{
    const struct
    {
        QString preferred;
        Style style;
        QString name;
        QString imageName;
        std::optional<QUrl> imageUrl;
        // The Style parameter sent with the styleSelected event: the identifier where there is
        // one, else No Style.
        QString loggedStyle;
    } cases[] = {
        {u"en-US"_s, Style::noStyle, u"No Style"_s, u"noStyle"_s, std::nullopt, u"No Style"_s},
        {u"en-US"_s, Style::threeDModel, u"3D Model"_s, u"threeDModel"_s, std::nullopt, u"3d-model"_s},
        {u"tr-TR"_s, Style::threeDModel, u"3B Model"_s, u"threeDModel"_s, std::nullopt, u"3d-model"_s},
        {u"en-US"_s, Style::customStyle(u"style.anime"_s, std::nullopt, QUrl(u"https://example.org/a.png"_s)),
         u"style.anime"_s, u"noStyle"_s, QUrl(u"https://example.org/a.png"_s), u"No Style"_s},
        {u"en-US"_s, Style::customStyle(u"Mine"_s, u"myPicture"_s, std::nullopt), u"Mine"_s, u"myPicture"_s,
         std::nullopt, u"No Style"_s},
    };
    for (const auto &c : cases) {
        // The override sets the interface language, so 3D Model becomes 3B Model under tr-TR while
        // the logged identifier stays 3d-model.
        PreferredLanguages::setOverride(QStringList{c.preferred});
        // A custom style shows its name as given, even one shaped like a localization key. It uses
        // the noStyle image unless given its own image name, passes its URL through, and logs No
        // Style as noStyle does.
        const CategoryInput item = c.style.categoryInput();
        const std::string label = c.preferred.toStdString() + " " + c.name.toStdString();
        EXPECT_EQ(item.name, c.name) << label;
        EXPECT_EQ(item.imageName, c.imageName) << label;
        EXPECT_EQ(item.imageUrl, c.imageUrl) << label;
        EXPECT_EQ(item.selectedEventName, Event::styleSelected) << label;
        EXPECT_EQ(item.analyticProperties, (AnalyticsParameters{{u"Style"_s, c.loggedStyle}})) << label;
    }
}
