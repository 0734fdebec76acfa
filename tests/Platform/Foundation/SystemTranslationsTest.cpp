/*
 * Checks that SystemTranslations::install reports whether Qt's translations for a language tag are
 * in a directory, and that Qt's own file-dialog text then follows that language. The cases run in
 * order in one application, so each install must replace what the one before put in place. The
 * Swedish case, for instance, proves the Arabic from the first case no longer shows.
 */
#include "Platform/Foundation/SystemTranslations.h"

#include "PrintTo.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A text of Qt's own file dialog, as Qt shows it now.
QString lookIn()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

bool isArabic(const QString &text)
{
    // True if any one character is in the Arabic script, so a text that is only partly translated
    // still counts.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

} // namespace

TEST(SystemTranslations, QtsOwnTextsFollowTheLanguageWhereQtHasThem)
{
    const QTemporaryDir empty;
    const struct
    {
        QString tag;
        QString directory;
        bool found;
        bool arabic;
    } cases[] = {
        {u"ar-AR"_s, SystemTranslations::defaultDirectory(), true, true},
        // Qt has no Swedish: its English comes back instead of the Arabic before.
        {u"sv-SE"_s, SystemTranslations::defaultDirectory(), false, false},
        {u"ar-AR"_s, empty.path(), false, false},
        {u"en-US"_s, SystemTranslations::defaultDirectory(), true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SystemTranslations::install(c.tag, c.directory), c.found)
            << c.tag.toStdString() << " in " << c.directory.toStdString();
        EXPECT_EQ(isArabic(lookIn()), c.arabic) << c.tag.toStdString() << ": " << lookIn().toStdString();
        if (!c.arabic) {
            EXPECT_EQ(lookIn(), u"Look in:"_s) << c.tag.toStdString();
        }
    }
}
