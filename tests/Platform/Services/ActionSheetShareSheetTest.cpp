/*
 * Drives ActionSheetShareSheet through a presenting test window. Sharing a picture or texts
 * presents an AlertController, which the tests answer in one of three ways: by tapping, by setting
 * an answer in advance with AlertController::answerNext, or through the file chooser that Save As
 * brings up. Each test checks what lands on the clipboard or on disk, and what the completion
 * reports into told. The fixture keeps one sheet, one temporary folder and one told list for a
 * whole test, so tests that loop clear told between cases.
 */
#include "Platform/Services/ActionSheetShareSheet.h"

#include "Platform/UI/Controllers/AlertController.h"
#include "PresentingWindow.h"
#include "PrintTo.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class ActionSheetShareSheetTest : public PresentingWindow
{
protected:
    // The sheet says what its caller gives it.
    const ShareSheet::Texts texts{
        .copyPicture = u"Copy it"_s,
        .copy = u"Copy the words"_s,
        .saveAs = u"Save it as"_s,
        .cancel = u"Never mind"_s,
        .replaceQuestion = u"Write over %1?"_s,
        .replace = u"Write over"_s,
        .failureTitle = u"Oops"_s,
        .failureMessage = u"Not written"_s,
        .ok = u"Fine"_s,
    };

    // A plain one-colour image, 30 × 20 by default, so a written file's size can be checked
    // against it. The replace test makes a 5 × 5 one so the old file can be told apart from the
    // new.
    static QImage picture(QSize size = QSize(30, 20))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    // Shares the picture and answers the sheet with "Save As…": a file chooser comes up.
    void shareAndSaveAs(const QImage &image)
    {
        // The answer is set before share, so the sheet is answered without a tap and opens the
        // file chooser; settle then lets the chooser come up.
        AlertController::answerNext(texts.saveAs);
        sheet.share(*root, image, texts, record());
        settle();
    }

    // A completion that notes what the sheet tells.
    ShareSheet::Completion record()
    {
        return [this](ShareSheet::Activity activity) { told.append(activity); };
    }

    // The picture a file holds, and its kind, once it is there.
    static std::pair<QImage, QByteArray> written(const QString &path)
    {
        // Waits because the file is written after choose returns. On time-out the empty pair gives
        // a null image and an empty format, and the comparisons that follow fail.
        if (!QTest::qWaitFor([&path] { return QFileInfo::exists(path); })) {
            return {};
        }
        QImageReader reader(path);
        const QByteArray format = reader.format();
        return {reader.read(), format};
    }

    ActionSheetShareSheet sheet;
    QTemporaryDir folder;
    QList<ShareSheet::Activity> told;
};

} // namespace

TEST_F(ActionSheetShareSheetTest, OffersCopySaveAsAndCancelInThatOrder)
{
    // No answerNext here, so the sheet stays up to be inspected.
    sheet.share(*root, picture(), texts, record());
    auto *shown = qobject_cast<AlertController *>(topmost());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->style(), AlertController::Style::actionSheet);
    QStringList titles;
    for (const AlertController::Action &action : shown->actions()) {
        titles << action.title;
    }
    // For a picture: Copy picture, then Save As, then Cancel, with no plain-text Copy.
    EXPECT_EQ(titles, (QStringList{texts.copyPicture, texts.saveAs, texts.cancel}));
    EXPECT_EQ(shown->actions().last().style, AlertController::ActionStyle::cancel);
    shown->tap(texts.cancel);
    EXPECT_TRUE(told.isEmpty()) << "a cancel tells nothing";
}

// On a tablet the sheet stands in the middle of the window as a popover without an arrow
// (a tap outside it cancels); on a phone it is a sheet at the bottom with its cancel action.
TEST_F(ActionSheetShareSheetTest, OnATabletTheSheetIsACentredPopoverWithoutAnArrow)
{
    // Each profile gets its own Window and screen, and both a picture share and a text share are
    // checked on each.
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        const bool tablet = profile.kind == DeviceProfile::Kind::tablet;
        Window device(profile);
        auto *screen = new ViewController;
        device.setRootViewController(screen);
        device.show();
        const std::function<void()> shares[] = {
            [&] { sheet.share(*screen, picture(), texts, {}); },
            [&] { sheet.shareTexts(*screen, {u"Try it:"_s}, texts); },
        };
        for (const auto &share : shares) {
            share();
            auto *shown = qobject_cast<AlertController *>(screen->presentedViewController());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->isPopover(), tablet);
            const auto *cancel = shown->view()->findChild<QWidget *>(u"alertAction:"_s + texts.cancel);
            EXPECT_EQ(cancel == nullptr, tablet);
            if (tablet) {
                EXPECT_EQ(shown->popoverAnchor()->arrow, AlertController::PopoverArrow::none);
                const QWidget *card = shown->view()->findChild<QWidget *>(u"alertCard"_s);
                const QRect frame(card->mapTo(&device, QPoint(0, 0)), card->size());
                // Manhattan distance of at most one pixel from the window's centre, which leaves
                // room for the centre point to be rounded.
                EXPECT_LE((frame.center() - device.rect().center()).manhattanLength(), 1)
                    << testing::PrintToString(frame);
                // A point near the window's corner, away from the centred card, so the click is
                // the outside tap that cancels.
                QTest::mouseClick(shown->view(), Qt::LeftButton, {}, QPoint(40, 40));
            } else {
                shown->tap(texts.cancel);
            }
            // Either way out must leave nothing presented before the next share.
            EXPECT_EQ(screen->presentedViewController(), nullptr);
        }
    }
}

TEST_F(ActionSheetShareSheetTest, CopyPicturePutsThePictureOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    const QImage image = picture();
    AlertController::answerNext(texts.copyPicture);
    sheet.share(*root, image, texts, record());
    // Converted to the source image's format, since the clipboard can hand the picture back in a
    // different pixel format.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(image.format()), image);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Exactly one report, and it is copyToClipboard.
    EXPECT_EQ(told, QList<ShareSheet::Activity>{ShareSheet::Activity::copyToClipboard});
}

TEST_F(ActionSheetShareSheetTest, TextItemsAreCopiedOneALineWithoutEmptyOnes)
{
    QGuiApplication::clipboard()->clear();
    // Four items, one of them empty. The empty one is dropped and the rest are joined with
    // newlines. The emoji lies outside the Basic Multilingual Plane, so it checks that a surrogate
    // pair survives.
    sheet.shareTexts(*root, {u"Try it:"_s, u"\U0001F447"_s, QString(), u"https://www.vesk.example"_s}, texts);
    auto *shown = qobject_cast<AlertController *>(topmost());
    ASSERT_NE(shown, nullptr);
    // Texts get only Copy and Cancel: there is no Save As and no picture copy.
    ASSERT_EQ(shown->actions().size(), 2);
    EXPECT_EQ(shown->actions().first().title, texts.copy);
    EXPECT_EQ(shown->actions().last().title, texts.cancel);
    EXPECT_EQ(shown->actions().last().style, AlertController::ActionStyle::cancel);

    shown->tap(texts.copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Try it:\n\U0001F447\nhttps://www.vesk.example"_s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ActionSheetShareSheetTest, SaveAsWritesTheKindOfFileTheNameAsksFor)
{
    // Traced cases. "three" has no suffix and JPEG is shown, so ".jpg" is added. "four" with PNG
    // picked gets ".png". "five.webp" is not an offered kind, so ".jpg" is appended and the file
    // is written as JPEG.
    const struct
    {
        QString typed;
        bool pngShown; // the user picks PNG in the dialog's list of kinds; else it shows JPEG
        QString file;
        QByteArray format;
    } cases[] = {
        // clang-format off
        {u"one.png"_s,   false, u"one.png"_s,       "png"},
        {u"two.jpeg"_s,  false, u"two.jpeg"_s,      "jpeg"},
        {u"three"_s,     false, u"three.jpg"_s,     "jpeg"},
        {u"four"_s,      true,  u"four.png"_s,      "png"},
        {u"five.webp"_s, false, u"five.webp.jpg"_s, "jpeg"},
        // clang-format on
    };
    for (const auto &c : cases) {
        const std::string what = c.typed.toStdString();
        shareAndSaveAs(picture());
        ASSERT_NE(chooser(), nullptr) << what;
        EXPECT_EQ(chooser()->dialog()->acceptMode(), QFileDialog::AcceptSave) << what;
        if (c.pngShown) {
            auto *kinds = chooser()->dialog()->findChild<QComboBox *>(u"fileTypeCombo"_s);
            ASSERT_NE(kinds, nullptr);
            // Down moves the kinds list from JPEG, shown first, to PNG.
            QTest::keyClick(kinds, Qt::Key_Down);
            ASSERT_EQ(kinds->currentText(), u"*.png"_s);
        }
        choose(folder.filePath(c.typed));
        const auto [image, format] = written(folder.filePath(c.file));
        EXPECT_EQ(format, c.format) << what;
        EXPECT_EQ(image.size(), picture().size()) << what;
        // settle lets the completion, which comes after the write, reach told.
        settle();
        EXPECT_EQ(told.size(), 1) << what << ": told once the file is written";
        EXPECT_EQ(told.value(0), ShareSheet::Activity::saveToFile) << what;
        // Cleared because the fixture's told list carries over to the next case.
        told.clear();
    }
}

TEST_F(ActionSheetShareSheetTest, InArabicTheFilePatternsStillReadLeftToRight)
{
    // Layout direction is application-wide. The grab taken while it is right to left is compared
    // pixel for pixel with one taken left to right, which proves the patterns draw the same either
    // way.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    shareAndSaveAs(picture());
    ASSERT_NE(chooser(), nullptr);
    auto *kinds = chooser()->dialog()->findChild<QComboBox *>(u"fileTypeCombo"_s);
    ASSERT_NE(kinds, nullptr);
    // Laid out right to left "*.jpg *.jpeg" would turn into "jpg *.jpeg.*".
    ASSERT_EQ(kinds->currentText(), u"*.jpg *.jpeg"_s);
    const QImage rightToLeft = kinds->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(kinds->grab().toImage(), rightToLeft);
    // Rejected so no chooser is left over after the test.
    chooser()->dialog()->reject();
    settle();
}

// What stands under the chosen name is replaced only when the user says so. A FIFO there is
// never opened, whose open would wait for a reader that never comes.
TEST_F(ActionSheetShareSheetTest, ReplacesWhatIsUnderTheNameOnlyWhenTheUserSaysSo)
{
    // Four runs: a picture or a FIFO under the name, each either kept or replaced.
    for (const bool fifo : {false, true}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(fifo ? "a FIFO" : "a picture") + (replace ? ", replaced" : ", kept"));
            const QString name = fifo ? u"fifo.png"_s : u"existing.png"_s;
            const QString path = folder.filePath(name);
            // The same name is reused by later runs, and mkfifo fails on a path that already
            // exists, so the old one is removed first.
            QFile::remove(path);
            if (fifo) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else {
                ASSERT_TRUE(picture(QSize(5, 5)).save(path));
            }
            told.clear();
            shareAndSaveAs(picture());
            choose(path);
            settle();
            auto *question = qobject_cast<AlertController *>(topmost());
            ASSERT_NE(question, nullptr);
            // The question names only the file, not its full path.
            EXPECT_EQ(question->message(), u"Write over %1?"_s.arg(name));
            question->tap(replace ? texts.replace : texts.cancel);
            settle();
            if (replace) {
                EXPECT_EQ(QImage(path).size(), picture().size());
            } else if (fifo) {
                // A kept FIFO is still there and still not a regular file, so nothing was written
                // over it.
                EXPECT_TRUE(QFileInfo::exists(path) && !QFileInfo(path).isFile());
            } else {
                EXPECT_EQ(QImage(path).size(), QSize(5, 5));
            }
            // Only a replaced file counts as a save; declining reports nothing.
            EXPECT_EQ(told.size(), replace ? 1 : 0);
        }
    }
}

TEST_F(ActionSheetShareSheetTest, AFileThatCannotBeWrittenIsReported)
{
    shareAndSaveAs(picture());
    ASSERT_NE(chooser(), nullptr);
    // Chosen, then its folder went away: the dialog itself only offers folders that are there.
    emit chooser()->dialog()->fileSelected(folder.filePath(u"gone/picture.jpg"_s));
    // Waited for, because the failure alert appears only after the write has been tried.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return AlertController::lastShown() &&
               AlertController::lastShown()->message() == texts.failureMessage;
    }));
    EXPECT_EQ(AlertController::lastShown()->alertTitle(), texts.failureTitle);
    // The failure alert has a single action, titled with the caller's OK text.
    EXPECT_EQ(AlertController::lastShown()->actions().size(), 1);
    EXPECT_EQ(AlertController::lastShown()->actions().first().title, texts.ok);
    EXPECT_TRUE(told.isEmpty()) << "a failed write is no save";
}
