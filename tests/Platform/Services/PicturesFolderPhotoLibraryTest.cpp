/*
 * Tests saving pictures into a folder-backed photo library rooted in a temporary directory, with a
 * fake clock so the file names are predictable. The save helper passes a completion that appends
 * each answer and notes whether it ran on the GUI thread; waitForAnswers spins the event loop
 * until enough answers have arrived. The tests check the app-named subfolder, the file names and
 * how collisions are numbered, JPEG quality by mean pixel difference, the error answers, and that
 * no answer arrives once the receiver object is deleted.
 */
#include "Platform/Services/PicturesFolderPhotoLibrary.h"

#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "TestPictures.h"
#include "fakes/FakeClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

class PicturesFolderPhotoLibraryTest : public testing::Test
{
protected:
    // The fake clock is installed before each test, so every save in it stamps the same moment,
    // which the expected names spell out.
    PicturesFolderPhotoLibraryTest() { Clock::setShared(std::make_unique<FakeClock>()); }

    // Grey noise: the fine detail that JPEG compression loses first.
    static QImage picture()
    {
        QImage image(64, 48, QImage::Format_Grayscale8);
        // The fixed seed makes every call return identical pixels, so a saved file can be compared
        // with a fresh picture().
        QRandomGenerator noise(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, noise.bounded(256));
            }
        }
        return image;
    }

    void save(PhotoLibrary &library, const QImage &image, QObject *receiver)
    {
        library.saveImage(image, receiver, [this](std::optional<PhotoLibrary::SaveError> error) {
            answers.append(error);
            answeredOnGuiThread = QThread::currentThread() == qApp->thread();
        });
    }

    bool waitForAnswers(int count)
    {
        return QTest::qWaitFor([this, count] { return answers.size() >= count; });
    }

    // QDir::Files leaves out system entries such as FIFOs, so only regular files are listed,
    // sorted by name.
    QStringList savedFiles() const { return QDir(library.folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir root;
    // root is declared first, so the temporary directory exists when library is built from its
    // path, and it is destroyed after library.
    PicturesFolderPhotoLibrary library{root.path()};
    QObject context;
    QList<std::optional<PhotoLibrary::SaveError>> answers;
    bool answeredOnGuiThread = false;
};

} // namespace

TEST_F(PicturesFolderPhotoLibraryTest, SavesAFullQualityJpegNamedForTheMomentInTheAppsFolder)
{
    save(library, picture(), &context);
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_TRUE(answeredOnGuiThread);

    EXPECT_EQ(library.folder(), QDir(root.path()).filePath(QCoreApplication::applicationName()));
    const QString name = QCoreApplication::applicationName() + u" 2026-03-14 09.30.00.jpg"_s;
    ASSERT_EQ(savedFiles(), QStringList{name});
    QImageReader reader(QDir(library.folder()).filePath(name));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), picture().size());
    // At full quality the noise comes back within a fraction of a level; at 95 it is
    // already off by one and a half levels on average.
    EXPECT_LT(TestPictures::meanDifference(saved, picture()), 0.5);
}

TEST_F(PicturesFolderPhotoLibraryTest, SavesAtTheSameMomentKeepEveryPicture)
{
    // All three saves fall in the same fake moment. The first takes the bare name, and the others
    // add " 2" and " 3".
    for (int save = 0; save < 3; ++save) {
        this->save(library, picture(), &context);
    }
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(answers, (QList<std::optional<PhotoLibrary::SaveError>>(3, std::nullopt)));
    const QString base = QCoreApplication::applicationName() + u" 2026-03-14 09.30.00"_s;
    // In name order, a space sorts before a dot, so the numbered names come before the bare one.
    EXPECT_EQ(savedFiles(), (QStringList{base + u" 2.jpg"_s, base + u" 3.jpg"_s, base + u".jpg"_s}));
}

// A FIFO under the picture's name is passed over as a file there is, and never opened: its
// open would wait for a reader that never comes.
TEST_F(PicturesFolderPhotoLibraryTest, AFifoUnderThePicturesNameIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(library.folder()));
    const QString base = QCoreApplication::applicationName() + u" 2026-03-14 09.30.00"_s;
    const QString fifo = QDir(library.folder()).filePath(base + u".jpg"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    save(library, picture(), &context);
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers[0], std::nullopt);
    // The FIFO takes the bare name, so the picture moves to the " 2" name, and savedFiles does not
    // list the FIFO.
    EXPECT_EQ(savedFiles(), QStringList{base + u" 2.jpg"_s});
    // The FIFO stays as it was.
    EXPECT_TRUE(QFileInfo::exists(fifo) && !QFileInfo(fifo).isFile());
}

TEST_F(PicturesFolderPhotoLibraryTest, SaysWhyAPictureWasNotSaved)
{
    // A file where the folder should be: neither it nor the app's folder inside can be made.
    QFile blocker(QDir(root.path()).filePath(u"not a folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The library root is a regular file, so no folder can be created beneath it.
    PicturesFolderPhotoLibrary blocked(blocker.fileName());

    const struct
    {
        const char *what;
        PicturesFolderPhotoLibrary &library;
        QImage image;
        PhotoLibrary::SaveError error;
    } cases[] = {
        {"no picture", library, QImage(), PhotoLibrary::SaveError::noPicture},
        {"a folder that cannot be made", blocked, picture(), PhotoLibrary::SaveError::writeFailed},
    };
    for (const auto &c : cases) {
        answers.clear();
        save(c.library, c.image, &context);
        ASSERT_TRUE(waitForAnswers(1)) << c.what;
        EXPECT_EQ(answers[0], c.error) << c.what;
        // For the blocked library, the folder does not exist, and listing it gives an empty list.
        EXPECT_TRUE(QDir(c.library.folder()).entryList(QDir::Files).isEmpty()) << c.what;
    }
}

TEST_F(PicturesFolderPhotoLibraryTest, AnswersNothingOnceTheContextIsGone)
{
    // Both a real and a null image are tried, covering the write path and the early noPicture
    // answer.
    for (const QImage &image : {picture(), QImage()}) {
        auto *receiver = new QObject;
        save(library, image, receiver);
        delete receiver;
        // Every worker is finished and every queued event is delivered, so any answer still
        // addressed to the deleted receiver would have arrived by now.
        waitForWorkers();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(answers.isEmpty()) << "null image: " << image.isNull();
    }
}
