/*
 * Tests GlobalVarManager's launch bookkeeping and artwork removal, using an in-memory keychain, a
 * fake clock and real files in the app's folders. recordLaunch creates a device identifier and
 * install date only when none is stored, raises sessionCount on every launch, and on the first
 * start after an update carries values over from the former single defaults file. Removals are
 * followed through a FileEventLog on the inputs, results and defaults folders, together with the
 * storageUpdated notification. This lets the tests check the order: the rewritten set is stored
 * first, then the artwork's files are deleted, then the notification is posted. A set that cannot
 * be written keeps the artwork and its files, and nothing is announced.
 */
#include "Persistence/GlobalVarManager.h"

#include "ArtworkSamples.h"
#include "CapturedMessages.h"
#include "FileEventLog.h"
#include "FileSizeLimit.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "PrintTo.h"
#include "TestFiles.h"
#include "fakes/FakeClock.h"
#include "fakes/InMemoryKeychain.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace ArtworkSamples;

namespace {

// Reads the raw stored form of a key, which is JSON text: a count is stored as "1" and a string in
// quotes.
QByteArray storedBytes(const char *key)
{
    return Defaults::standard().object(QLatin1String(key)).toByteArray();
}

// Writes the files that an artwork names, as the generation flow would have.
void writeFilesOf(const StoredResponseModel &result)
{
    for (const StoredImageModel &picture : result.artifacts) {
        // Each picture's file holds its own name, so every file exists and is non-empty.
        ASSERT_TRUE(TestFiles::write(picture.fileURL().toLocalFile(), picture.imageName.toUtf8()));
    }
}

void writeFilesOf(const ImageToImageUserArtModel &artwork)
{
    // The input file is written before the results, matching the order in which removal deletes
    // them.
    ASSERT_TRUE(TestFiles::write(artwork.request.inputImageURL().toLocalFile(), "input"));
    writeFilesOf(artwork.result);
}

template <typename Art>
ArtModelSet<Art> setOf(std::initializer_list<Art> artworks)
{
    ArtModelSet<Art> set;
    for (const Art &art : artworks) {
        set.insert(art);
    }
    return set;
}

// Sorting makes the comparison independent of the set's iteration order.
template <typename Art>
QList<QUuid> idsOf(const ArtModelSet<Art> &set)
{
    QList<QUuid> ids;
    for (const Art &art : set) {
        ids.append(art.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class LaunchBookkeeping : public testing::Test
{
protected:
    void SetUp() override
    {
        auto keychain = std::make_unique<InMemoryKeychain>();
        // A raw pointer is kept before ownership moves to KeychainHelper, so tests can seed items
        // and count reads and writes.
        m_keychain = keychain.get();
        KeychainHelper::shared().setKeychain(std::move(keychain));
        auto clock =
            std::make_unique<FakeClock>(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15, 125), Qt::UTC));
        m_clock = clock.get();
        Clock::setShared(std::move(clock));
    }

    InMemoryKeychain *m_keychain = nullptr;
    FakeClock *m_clock = nullptr;
};

TEST_F(LaunchBookkeeping, TheFirstLaunchMakesTheIdentifierAndInstallDateAndCountsOne)
{
    GlobalVarManager::recordLaunch();

    // Only upper-case hex in the 8-4-4-4-12 grouping matches.
    static const QRegularExpression upperCaseUuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    ASSERT_TRUE(deviceID.has_value());
    EXPECT_TRUE(upperCaseUuid.match(*deviceID).hasMatch()) << deviceID->toStdString();
    // The identifier is stored as a JSON string, that is, the UUID text wrapped in quotes.
    EXPECT_EQ(storedBytes("deviceID"), "\"" + deviceID->toLatin1() + "\"");
    EXPECT_EQ(GlobalVarManager::installDate.wrappedValue(), m_clock->moment);
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("1"));
}

TEST_F(LaunchBookkeeping, LaterLaunchesOnlyCountAndTheKeychainIsLeftAlone)
{
    GlobalVarManager::recordLaunch();
    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    const QDateTime installed = m_clock->moment;

    // The clock moves three days forward, so a re-stamped install date would no longer match.
    m_clock->moment = m_clock->moment.addDays(3);
    GlobalVarManager::recordLaunch();

    EXPECT_EQ(GlobalVarManager::deviceID.wrappedValue(), deviceID);
    EXPECT_EQ(GlobalVarManager::installDate.wrappedValue(), installed);
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("2"));
    // The counters cover both launches since SetUp, so neither launch touched the keychain.
    EXPECT_EQ(m_keychain->reads(), 0);
    EXPECT_EQ(m_keychain->writes(), 0);
}

TEST_F(LaunchBookkeeping, AnIdentifierLeftInTheKeychainByAnEarlierInstallDoesNotStopANewOne)
{
    const QString earlier = QStringLiteral("5D7E9F11-2233-4455-8677-8899AABBCCDD");
    // An identifier from an earlier install is put in the keychain before any launch.
    m_keychain->setItem(KeychainHelper::deviceIDKey, earlier);

    GlobalVarManager::recordLaunch();

    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    ASSERT_TRUE(deviceID.has_value());
    EXPECT_NE(*deviceID, earlier);
    // A new identifier is made, and the keychain entry stays as it was.
    EXPECT_EQ(m_keychain->item(KeychainHelper::deviceIDKey), earlier);
}

TEST_F(LaunchBookkeeping, KeepsAnIdentifierAndInstallDateThatAreAlreadyStored)
{
    GlobalVarManager::deviceID.setWrappedValue(QStringLiteral("5D7E9F11-2233-4455-8677-8899AABBCCDD"));
    const QDateTime installed(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    GlobalVarManager::installDate.setWrappedValue(installed);
    GlobalVarManager::sessionCount.setWrappedValue(41);

    GlobalVarManager::recordLaunch();

    EXPECT_EQ(GlobalVarManager::deviceID.wrappedValue(),
              QStringLiteral("5D7E9F11-2233-4455-8677-8899AABBCCDD"));
    EXPECT_EQ(GlobalVarManager::installDate.wrappedValue(), installed);
    // The stored count of 41 plus this launch gives 42.
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("42"));
}

// The first start after an update finds the single defaults file of earlier versions: its
// values are read once and go on in files of their own.
TEST_F(LaunchBookkeeping, TheFirstStartAfterAnUpdateCarriesOnWithTheEarlierValues)
{
    // The values use the stored forms of the earlier file: the count as JSON text, the identifier
    // as quoted JSON, the artworks as fixture bytes and the flag as a plain bool.
    QMap<QString, QVariant> earlier{
        {QStringLiteral("sessionCount"), QByteArray("41")},
        {QStringLiteral("deviceID"), QByteArray("\"5D7E9F11-2233-4455-8677-8899AABBCCDD\"")},
        {QStringLiteral("textToImageArtModels"), TestFiles::fixture("textToImageArtModels.json")},
        {QStringLiteral("hasCompletedOnboarding"), true},
    };
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // The map is written as a QMap<QString, QVariant> with a fixed stream version, as the single
    // file of earlier versions held it.
    out << earlier;
    ASSERT_TRUE(TestFiles::write(FileDefaults::formerStandardFile(), bytes));
    // A new run, so the next access finds the former file.
    Defaults::setStandard(nullptr);

    GlobalVarManager::recordLaunch();
    // A second new run, so the reads below come from the files recordLaunch wrote, not from
    // memory.
    Defaults::setStandard(nullptr);

    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("42"));
    EXPECT_EQ(GlobalVarManager::deviceID.wrappedValue(),
              QStringLiteral("5D7E9F11-2233-4455-8677-8899AABBCCDD"));
    // The fixture's set is decoded and holds two artworks.
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
    EXPECT_EQ(Defaults::standard().object(QStringLiteral("hasCompletedOnboarding")), QVariant(true));
    EXPECT_FALSE(QFile::exists(FileDefaults::formerStandardFile()));
    // The former file is renamed rather than deleted, so it is not migrated again.
    EXPECT_TRUE(QFile::exists(FileDefaults::formerStandardFile() + QStringLiteral(".migrated.1")));
}

class RemovingAnArtwork : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &folder : {FileManager::inputsDirectory(), FileManager::resultsDirectory(),
                                      FileDefaults::standardFolder()}) {
            // All three folders must exist before they can be watched.
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(m_files.watch(folder));
        }
        NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &m_observer, [this] {
            // File events that happened before the post are logged ahead of it, so the step list
            // shows what was on disk at the moment of posting.
            m_steps << fileSteps() << QStringLiteral("posted StorageUpdated");
            ++m_notifications;
            if (m_atNotification) {
                // The hook runs inside the notification, so it sees the state observers would see.
                m_atNotification();
            }
        });
    }

    // Removes the artwork and waits until the app has been told.
    template <typename Art>
    void remove(const Art &artwork)
    {
        // The post can arrive after remove returns, so the count taken here is waited past.
        const int notifications = m_notifications;
        EXPECT_TRUE(GlobalVarManager::remove(artwork).result());
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_notifications > notifications; }));
    }

    // Everything written before the step that is looked at.
    void settle()
    {
        // Pending defaults writes are flushed first, so their file events are discarded here
        // instead of appearing among the removal's steps.
        Defaults::standard().synchronize();
        takeSteps();
    }

    // What happened since the last call, in order: records stored, files deleted, posts.
    QStringList takeSteps()
    {
        m_steps << fileSteps();
        // std::exchange hands back the steps and leaves the list empty for the next call.
        return std::exchange(m_steps, {});
    }

    QStringList fileSteps()
    {
        QStringList steps;
        for (const QString &event : m_files.takeEvents()) {
            // Only a .value file moved into Defaults counts as a stored record. For example,
            // "moved-in Defaults/imageToImageArtModels.value" becomes "stored
            // imageToImageArtModels"; any other event is dropped.
            static const QRegularExpression storedValue(QStringLiteral("^moved-in Defaults/(.*)\\.value$"));
            if (const auto match = storedValue.match(event); match.hasMatch()) {
                steps << QStringLiteral("stored ") + match.captured(1);
            } else if (event.startsWith(QStringLiteral("deleted "))) {
                // Deletions are kept as logged, with their folder, such as "deleted Inputs/x.jpg".
                steps << event;
            }
        }
        return steps;
    }

    FileEventLog m_files;
    QStringList m_steps;
    QObject m_observer;
    int m_notifications = 0;
    std::function<void()> m_atNotification;
};

TEST_F(RemovingAnArtwork, AnImageArtworkGoesRecordFirstThenInputThenResultsThenNotification)
{
    const ImageToImageUserArtModel artwork =
        imageArtwork(QStringLiteral("E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg"), {picture(1), picture(2)});
    const ImageToImageUserArtModel other = imageArtwork(QStringLiteral("other.jpg"));
    writeFilesOf(artwork);
    writeFilesOf(other);
    // A second artwork with files of its own checks that only the removed artwork's files go.
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({artwork, other}));
    settle();

    bool recordGoneAtNotification = false;
    bool filesGoneAtNotification = false;
    // These checks run at the moment of posting, not after remove returns.
    m_atNotification = [&] {
        recordGoneAtNotification = !GlobalVarManager::imageToImageArtModels.wrappedValue().contains(artwork);
        filesGoneAtNotification = !QFile::exists(artwork.request.inputImageURL().toLocalFile()) &&
                                  !QFile::exists(artwork.result.artifacts.at(0).fileURL().toLocalFile()) &&
                                  !QFile::exists(artwork.result.artifacts.at(1).fileURL().toLocalFile());
    };
    remove(artwork);

    // A crash between the steps leaves files no record names, never a record without its files.
    const QStringList expected{
        QStringLiteral("stored imageToImageArtModels"),
        QStringLiteral("deleted Inputs/") + artwork.request.imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(0).imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(recordGoneAtNotification);
    EXPECT_TRUE(filesGoneAtNotification);
    EXPECT_EQ(idsOf(GlobalVarManager::imageToImageArtModels.wrappedValue()), QList<QUuid>{other.id});
    EXPECT_TRUE(QFile::exists(other.request.inputImageURL().toLocalFile()));
    EXPECT_TRUE(QFile::exists(other.result.artifacts.first().fileURL().toLocalFile()));
}

TEST_F(RemovingAnArtwork, ATextArtworkGoesRecordFirstThenResultsThenNotification)
{
    const TextToImageUserArtModel artwork = textArtwork(QStringLiteral("a cat"), {picture(1), picture(2)});
    const ImageToImageUserArtModel image = imageArtwork();
    writeFilesOf(artwork.result);
    GlobalVarManager::textToImageArtModels.setWrappedValue(setOf({artwork, textArtwork()}));
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({image}));
    // The image set's bytes are taken before removal; a text removal must leave them identical and
    // show no "stored imageToImageArtModels" step.
    const QByteArray imageSet = storedBytes("imageToImageArtModels");
    settle();

    remove(artwork);

    const QStringList expected{
        QStringLiteral("stored textToImageArtModels"),
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(0).imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1);
    EXPECT_EQ(storedBytes("imageToImageArtModels"), imageSet);
}

TEST_F(RemovingAnArtwork, AnArtworkThatIsNotStoredStillLosesItsFilesAndIsAnnounced)
{
    const TextToImageUserArtModel stored = textArtwork();
    const TextToImageUserArtModel notStored = textArtwork();
    writeFilesOf(notStored.result);
    GlobalVarManager::textToImageArtModels.setWrappedValue(setOf({stored}));
    settle();

    // The set is rewritten even though it never held this artwork.
    remove(notStored);

    const QStringList expected{
        QStringLiteral("stored textToImageArtModels"),
        QStringLiteral("deleted Results/") + notStored.result.artifacts.first().imageName,
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_EQ(idsOf(GlobalVarManager::textToImageArtModels.wrappedValue()), QList<QUuid>{stored.id});
}

TEST_F(RemovingAnArtwork, DeletesTheFilesOfTheArtworkPassedInNotOfTheStoredMember)
{
    const ImageToImageUserArtModel storedMember =
        imageArtwork(QStringLiteral("stored-input.jpg"), {picture(1)});
    ImageToImageUserArtModel shown = imageArtwork(QStringLiteral("shown-input.jpg"), {picture(2)});
    // Both artworks share an id but name different files: the set entry goes by id, and the files
    // deleted are those of the artwork passed in.
    shown.id = storedMember.id;
    writeFilesOf(storedMember);
    writeFilesOf(shown);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({storedMember}));
    settle();

    remove(shown);

    const QStringList expected{
        QStringLiteral("stored imageToImageArtModels"),
        QStringLiteral("deleted Inputs/shown-input.jpg"),
        QStringLiteral("deleted Results/") + shown.result.artifacts.first().imageName,
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty());
    EXPECT_TRUE(QFile::exists(storedMember.request.inputImageURL().toLocalFile()));
    EXPECT_TRUE(QFile::exists(storedMember.result.artifacts.first().fileURL().toLocalFile()));
}

TEST_F(RemovingAnArtwork, FilesThatAreAlreadyGoneDoNotStopTheRemoval)
{
    const ImageToImageUserArtModel artwork =
        imageArtwork(QStringLiteral("gone.jpg"), {picture(1), picture(2)});
    // Only the second result file exists; the input and the first result were never written.
    ASSERT_TRUE(TestFiles::write(artwork.result.artifacts.at(1).fileURL().toLocalFile(), "still here"));
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({artwork}));
    settle();

    remove(artwork);

    const QStringList expected{
        QStringLiteral("stored imageToImageArtModels"),
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("posted StorageUpdated"),
    };
    // Only the file that existed shows up as deleted, and the removal still finishes and posts.
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty());
}

// A full disk when the set without the artwork is written: the artwork stays, with its
// files, and nothing is announced. Whoever asked may not tell the user, so the log says which
// artwork stays and why: it comes back at the next start.
TEST_F(RemovingAnArtwork, ARemovalThatCannotBeStoredKeepsTheArtworkAndItsFiles)
{
    ArtModelSet<TextToImageUserArtModel> set;
    // 300 artworks make the stored set larger than 64 KiB, so writing it back hits the cap below.
    for (int i = 0; i < 300; ++i) {
        set.insert(textArtwork(QStringLiteral("artwork %1").arg(i)));
    }
    const TextToImageUserArtModel artwork = set.values().first();
    writeFilesOf(artwork.result);
    GlobalVarManager::textToImageArtModels.setWrappedValue(set);
    settle();
    ASSERT_GT(storedBytes("textToImageArtModels").size(), 64 * 1024);

    CapturedMessages log;
    const Outcome removed = [&] {
        // The cap exists only inside this lambda, so it is gone before the checks and the reload
        // below.
        FileSizeLimit fullDisk(64 * 1024);
        return GlobalVarManager::remove(artwork).result();
    }();
    // Queued events are processed, so a notification posted by the failed removal would be
    // counted.
    QCoreApplication::processEvents();

    EXPECT_FALSE(removed);
    // Exactly one message names this artwork's id.
    const QStringList logged = log.messages().filter(artwork.id.toString());
    ASSERT_EQ(logged.size(), 1) << log.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("File too large"))) << logged.first().toStdString();
    EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().contains(artwork));
    EXPECT_TRUE(QFile::exists(artwork.result.artifacts.first().fileURL().toLocalFile()));
    EXPECT_EQ(m_notifications, 0);
    // A new run reloads the set from disk, and all 300 artworks are still stored.
    Defaults::setStandard(nullptr);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 300);
}
