#include "Platform/Services/FilePhotoPicker.h"

#include "Platform/Foundation/SystemTranslations.h"
#include "Platform/Services/PictureFiles.h"
#include "Platform/UI/Animation/Animator.h"
#include "PresentingWindow.h"
#include "PrintTo.h"

#include <QBuffer>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A picture stored on its side: 40 × 20 pixels, red on the left, blue on the right,
// with an EXIF orientation of 6 (turn a quarter clockwise to stand upright). Qt
// writes no EXIF, so the segment is put in by hand.
QByteArray jpegStoredOnItsSide()
{
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width() / 2; ++x) {
            stored.setPixelColor(x, y, Qt::red);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(stored);

    // A big-endian TIFF header and one IFD entry: Orientation (0x0112), SHORT, 1 value: 6.
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"
                                                "0001"
                                                "011200030000000100060000"
                                                "00000000");
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    const QByteArray segment =
        QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xff) + payload;
    return jpeg.insert(2, segment); // right after the start-of-image marker
}

class FilePhotoPickerTest : public PresentingWindow
{
protected:
    void present(ViewController &presenter)
    {
        picker.present(presenter, [this](std::optional<QImage> image) {
            answers.append(image);
            answeredOnGuiThread = QThread::currentThread() == qApp->thread();
        });
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    }

    FilePhotoPicker picker;
    QList<std::optional<QImage>> answers;
    bool answeredOnGuiThread = false;
    QTemporaryDir files;
};

} // namespace

TEST_F(FilePhotoPickerTest, OpensInThePicturesFolderShowingOnlyPictures)
{
    present(*root);
    ASSERT_NE(chooser(), nullptr);
    QFileDialog *dialog = chooser()->dialog();
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(PictureFiles::browsingFolder()).absolutePath());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    const QString patterns = dialog->nameFilters().join(u' ');
    EXPECT_TRUE(patterns.contains(u"*.jpg"_s) && patterns.contains(u"*.png"_s)) << patterns.toStdString();
    EXPECT_FALSE(patterns.contains(u"*.txt"_s)) << patterns.toStdString();
    EXPECT_TRUE(dialog->isVisibleTo(&window));
}

TEST_F(FilePhotoPickerTest, AnswersTheChosenPictureUprightOnTheGuiThreadAndCloses)
{
    present(*root);
    choose(file(u"sideways.jpg"_s, jpegStoredOnItsSide()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.isEmpty(); }));
    ASSERT_TRUE(answers[0].has_value());
    const QImage &image = *answers[0];
    EXPECT_EQ(image.size(), QSize(20, 40));
    // Turned clockwise, the left half of the stored picture is on top.
    const QColor top = image.pixelColor(10, 5);
    const QColor bottom = image.pixelColor(10, 35);
    EXPECT_GT(top.red(), 200) << top.name().toStdString();
    EXPECT_GT(bottom.blue(), 200) << bottom.name().toStdString();
    EXPECT_TRUE(answeredOnGuiThread);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(FilePhotoPickerTest, LeavingWithoutAChoiceAnswersNothingOnce)
{
    const struct
    {
        const char *how;
        std::function<void(Window &, FileChooserViewController &)> leave;
    } cases[] = {
        {"the dialog's cancel", [](Window &, FileChooserViewController &shown) { shown.dialog()->reject(); }},
        {"Escape",
         [](Window &window, FileChooserViewController &) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &escape);
         }},
        // What the sheet does when it is dragged down far enough.
        {"dragging the sheet away", [](Window &, FileChooserViewController &shown) { shown.dismiss(true); }},
    };
    for (const auto &c : cases) {
        answers.clear();
        present(*root);
        ASSERT_NE(chooser(), nullptr) << c.how;
        c.leave(window, *chooser());
        settle();
        EXPECT_EQ(answers, QList<std::optional<QImage>>{std::nullopt}) << c.how;
        EXPECT_EQ(root->presentedViewController(), nullptr) << c.how;
    }
}

TEST_F(FilePhotoPickerTest, AFileThatIsNoPictureAnswersANullImage)
{
    // Never opened: its open would wait for a writer that never comes, and the answer with it.
    const QString fifo = files.filePath(u"fifo.jpg"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool goneBeforeRead;
        bool isFifo = false;
    } cases[] = {
        {"a picture deleted once chosen", jpegStoredOnItsSide(), true},
        {"text in a .jpg file", "not a picture at all", false},
        {"a FIFO under a picture's name", {}, false, true},
    };
    for (const auto &c : cases) {
        answers.clear();
        const QString path = c.isFifo ? fifo : file(u"chosen.jpg"_s, c.bytes);
        present(*root);
        choose(path);
        if (c.goneBeforeRead) {
            QFile::remove(path);
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.isEmpty(); })) << c.what;
        ASSERT_TRUE(answers[0].has_value()) << c.what;
        EXPECT_TRUE(answers[0]->isNull()) << c.what;
    }
}

TEST_F(FilePhotoPickerTest, AnswersTheFirstChoiceEvenWhileTheSheetSlides)
{
    // With the sheet's real slide in and out: a choice while it slides in closes it once
    // it is in; a cancel or Escape while it slides out changes nothing.
    Animator::shared().setInstant(false);
    const QString path = file(u"sideways.jpg"_s, jpegStoredOnItsSide());
    for (const bool whileSlidingIn : {true, false}) {
        answers.clear();
        present(*root);
        FileChooserViewController *shown = chooser();
        ASSERT_NE(shown, nullptr);
        if (!whileSlidingIn) {
            ASSERT_TRUE(QTest::qWaitFor([shown] { return shown->isAppeared(); }));
        }
        choose(path);
        shown->dialog()->reject();
        shown->goBack();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.isEmpty(); }))
            << "sliding in: " << whileSlidingIn;
        settle();
        ASSERT_EQ(answers.size(), 1) << "sliding in: " << whileSlidingIn;
        EXPECT_TRUE(answers[0].has_value() && !answers[0]->isNull()) << "sliding in: " << whileSlidingIn;
        EXPECT_EQ(root->presentedViewController(), nullptr) << "sliding in: " << whileSlidingIn;
    }
}

TEST_F(FilePhotoPickerTest, AnswersNothingOnceThePresenterIsGone)
{
    // The presenter goes before the chooser's answer arrives, or while the file is read.
    for (const bool whileReading : {false, true}) {
        auto *screen = new ViewController;
        root->present(screen, false);
        present(*screen);
        choose(file(u"sideways.jpg"_s, jpegStoredOnItsSide()));
        if (whileReading) {
            QCoreApplication::sendPostedEvents();
        }
        delete screen;
        settle();
        EXPECT_TRUE(answers.isEmpty()) << "while reading: " << whileReading;
    }
}

TEST_F(FilePhotoPickerTest, InArabicQtsTextsAreArabicAndTheKindOfFileIsNamedInAWord)
{
    ASSERT_TRUE(SystemTranslations::install(u"ar-AR"_s));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    present(*root);
    QFileDialog *dialog = chooser() ? chooser()->dialog() : nullptr;
    ASSERT_NE(dialog, nullptr);
    const auto *lookIn = dialog->findChild<QLabel *>(u"lookInLabel"_s);
    auto *kinds = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
    ASSERT_NE(lookIn, nullptr);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(lookIn->text(), QCoreApplication::translate("QFileDialog", "Look in:"));
    EXPECT_NE(lookIn->text(), u"Look in:"_s);
    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    // The box shows Qt's Arabic word for pictures, not the long list of patterns, and
    // lays it out right to left like the rest of the dialog; the patterns still filter.
    const QString pictures = QCoreApplication::translate("QStandardPaths", "Pictures");
    EXPECT_NE(pictures, u"Pictures"_s);
    EXPECT_EQ(kinds->currentText(), pictures);
    EXPECT_EQ(kinds->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(dialog->nameFilters().value(0).contains(u"*.png"_s))
        << dialog->nameFilters().join(u' ').toStdString();

    dialog->reject();
    settle();
    SystemTranslations::install(u"en-US"_s);
}
