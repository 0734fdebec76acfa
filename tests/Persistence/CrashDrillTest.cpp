#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/OrphanPictures.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// What the drill said before it was killed: the artworks it stored, those it began to
// remove and those it removed.
struct DrillReport
{
    QSet<QString> stored;
    QSet<QString> removing;
    QSet<QString> removed;

    explicit DrillReport(const QByteArray &output)
    {
        for (const QByteArray &line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 2) {
                continue;
            }
            const QString id = QString::fromLatin1(words.last());
            if (words.first() == "stored") {
                stored.insert(id);
            } else if (words.first() == "removing") {
                removing.insert(id);
            } else if (words.first() == "removed") {
                removed.insert(id);
            }
        }
    }
};

// Runs the drill until it has said `lines` lines, then kills it with SIGKILL.
QByteArray runAndKillAfter(int lines)
{
    QProcess drill;
    drill.setProgram(QStringLiteral(VESK_STORAGE_DRILL));
    drill.start();
    EXPECT_TRUE(drill.waitForStarted());
    QByteArray output;
    while (output.count('\n') < lines + 1 && drill.waitForReadyRead(30000)) {
        output += drill.readAllStandardOutput();
    }
    drill.kill();
    drill.waitForFinished();
    return output + drill.readAllStandardOutput();
}

template <typename Art>
void collect(const Storage<ArtModelSet<Art>> &storage, QSet<QString> &ids, QStringList &missingFiles)
{
    for (const Art &artwork : storage.wrappedValue()) {
        ids.insert(JsonForm::fromUuid(artwork.id));
        for (const StoredImageModel &picture : artwork.result.artifacts) {
            if (!QFile::exists(picture.fileURL().toLocalFile())) {
                missingFiles << picture.imageName;
            }
        }
        if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
            if (!QFile::exists(artwork.request.inputImageURL().toLocalFile())) {
                missingFiles << artwork.request.imageName;
            }
        }
    }
}

QStringList picturesOnDisk()
{
    QStringList files;
    for (const QString &folder : {FileManager::resultsDirectory(), FileManager::inputsDirectory()}) {
        files << QDir(folder).entryList(QDir::Files);
    }
    files.sort();
    return files;
}

void makeOld(const QString &folder)
{
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
    }
}

} // namespace

// A process that stores and removes artworks is killed with SIGKILL at several moments.
// Each time the next run finds every set readable whole, every record with its pictures,
// and every artwork as the drill last told, but for the one it was storing or removing.
// The pictures the killed stores left without a record are swept at the next launch.
// A process that stores and removes artworks is killed with SIGKILL at several moments.
// Each time the next run finds every set readable whole, every record with its pictures,
// and every artwork as the drill last told, but for the one it was storing or removing.
// The pictures the killed steps left without a record are swept at the next launch.
TEST(CrashDrill, AKilledStoreLeavesEverySetReadableAndEveryRecordWithItsPictures)
{
    // Many artworks stored before, so that writing a set takes a while.
    ArtModelSet<TextToImageUserArtModel> earlierTexts;
    ArtModelSet<ImageToImageUserArtModel> earlierImages;
    QSet<QString> known;
    const QString earlierInput = FileManager::pictureName(QUuid::createUuid());
    for (int i = 0; i < 1500; ++i) {
        const TextToImageUserArtModel text =
            ArtworkSamples::textArtwork(QStringLiteral("earlier %1").arg(i), {});
        const ImageToImageUserArtModel image = ArtworkSamples::imageArtwork(earlierInput, {});
        earlierTexts.insert(text);
        earlierImages.insert(image);
        known << JsonForm::fromUuid(text.id) << JsonForm::fromUuid(image.id);
    }
    ASSERT_TRUE(TestFiles::write(QDir(FileManager::inputsDirectory()).filePath(earlierInput), "jpeg"));
    GlobalVarManager::textToImageArtModels.setWrappedValue(earlierTexts);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(earlierImages);
    Defaults::setStandard(nullptr);

    // The drill says "ready", then two lines a step: after an odd number of lines it is in
    // the middle of a step (every third one a removal), after an even one between two.
    for (const int moment : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 17, 23}) {
        SCOPED_TRACE(moment);
        const DrillReport told(runAndKillAfter(moment));
        Defaults::setStandard(nullptr);

        QSet<QString> present;
        QStringList missingFiles;
        collect(GlobalVarManager::textToImageArtModels, present, missingFiles);
        collect(GlobalVarManager::imageToImageArtModels, present, missingFiles);
        EXPECT_EQ(missingFiles, QStringList());
        Defaults::standard().synchronize();
        EXPECT_EQ(Defaults::standard().keys().filter(QStringLiteral(".unreadable")), QStringList());
        EXPECT_EQ(QDir(FileDefaults::standardFolder()).entryList({QStringLiteral("*.unreadable.*")}),
                  QStringList());

        const QSet<QString> expected = (known | told.stored) - told.removing;
        const QSet<QString> lost = expected - present;
        EXPECT_TRUE(lost.isEmpty()) << lost.values().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE((present & told.removed).isEmpty());
        // At most the artwork in flight is there or not: one being stored, or being removed.
        EXPECT_LE((present - expected).size(), 1);
        known = present;
    }

    Defaults::setStandard(nullptr);
    makeOld(FileManager::resultsDirectory());
    makeOld(FileManager::inputsDirectory());
    OrphanPictures::sweep();
    QStringList named{QStringLiteral("tempReferenceImage.jpg")};
    for (const TextToImageUserArtModel &artwork : GlobalVarManager::textToImageArtModels.wrappedValue()) {
        for (const StoredImageModel &picture : artwork.result.artifacts) {
            named << picture.imageName;
        }
    }
    for (const ImageToImageUserArtModel &artwork : GlobalVarManager::imageToImageArtModels.wrappedValue()) {
        named << artwork.request.imageName;
        for (const StoredImageModel &picture : artwork.result.artifacts) {
            named << picture.imageName;
        }
    }
    named.removeDuplicates();
    named.sort();
    EXPECT_EQ(picturesOnDisk(), named);
}
