#include "Platform/Services/TesseractTextRecognizer.h"

#include "Platform/UI/Theme/Fonts.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString installedData = u"/usr/share/tesseract-ocr/5/tessdata"_s;

// Black lines of large text in the app's own font, on white, one under the other.
QImage page(const QStringList &lines)
{
    Fonts::load();
    QImage picture(1000, 120 * int(lines.size()) + 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setFont(Fonts::font(u"ApercuPro-Regular"_s, 48));
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(60, 120 * (i + 1), lines.at(i));
    }
    return picture;
}

} // namespace

TEST(TesseractTextRecognizer, ReadsThreeLinesTopToBottom)
{
    const QStringList lines{u"A lighthouse at dusk"_s, u"storm clouds rolling in"_s,
                            u"warm light in the lantern"_s};
    TesseractTextRecognizer recognizer;
    EXPECT_EQ(recognizer.recognizeLines(page(lines), u"en-US"_s), std::optional(lines));
    // Arabic's data is not installed here: English is still read.
    EXPECT_EQ(recognizer.recognizeLines(page(lines), u"ar-AR"_s), std::optional(lines));
}

TEST(TesseractTextRecognizer, AnEmptyPageHasNoLinesAndANullPictureCannotBeRead)
{
    TesseractTextRecognizer recognizer;
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(recognizer.recognizeLines(blank, u"en-US"_s), std::optional(QStringList()));
    EXPECT_EQ(recognizer.recognizeLines(QImage(), u"en-US"_s), std::nullopt);
}

// The interface language's data joins English only where it is installed; without
// English's data the recognizer cannot read at all.
TEST(TesseractTextRecognizer, LoadsTheInterfaceLanguageBesideEnglishWhenItsDataIsThere)
{
    const struct
    {
        QStringList files;
        QString language;
        QString expected;
    } cases[] = {
        {{u"eng"_s}, u"en-US"_s, u"eng"_s},
        {{u"eng"_s}, u"ar-AR"_s, u"eng"_s},
        {{u"eng"_s, u"ara"_s}, u"ar-AR"_s, u"eng+ara"_s},
        {{u"eng"_s, u"ara"_s}, u"de-DE"_s, u"eng"_s},
        {{u"eng"_s, u"nor"_s}, u"nb-NO"_s, u"eng+nor"_s},
        {{}, u"en-US"_s, QString()},
    };
    for (const auto &[files, language, expected] : cases) {
        SCOPED_TRACE((files.join(u',') + u' ' + language).toStdString());
        const QTemporaryDir data;
        for (const QString &name : files) {
            // Any trained model serves to find out what is installed.
            ASSERT_TRUE(QFile::link(QDir(installedData).filePath(u"eng.traineddata"_s),
                                    QDir(data.path()).filePath(name + u".traineddata"_s)));
        }
        TesseractTextRecognizer recognizer(data.path());
        EXPECT_EQ(recognizer.languagesFor(language), expected);
        if (expected.isEmpty()) {
            EXPECT_EQ(recognizer.recognizeLines(page({u"nothing to read with"_s}), language), std::nullopt);
        }
    }
}
