#include "Persistence/GlobalVarManager.h"

#include "ArtworkSamples.h"
#include "FileEventLog.h"
#include "ObservedDefaults.h"
#include "Persistence/KeychainHelper.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/SettingsDefaults.h"
#include "PrintTo.h"
#include "TestFiles.h"
#include "fakes/FakeClock.h"
#include "fakes/InMemoryKeychain.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ArtworkSamples;

namespace {

QByteArray storedBytes(const char *key)
{
    return Defaults::standard().object(QLatin1String(key)).toByteArray();
}

// Writes the files that an artwork names, as the generation flow would have.
void writeFilesOf(const StoredResponseModel &result)
{
    for (const StoredImageModel &picture : result.artifacts) {
        ASSERT_TRUE(TestFiles::write(picture.fileURL().toLocalFile(), picture.imageName.toUtf8()));
    }
}

void writeFilesOf(const ImageToImageUserArtModel &artwork)
{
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

    static const QRegularExpression upperCaseUuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    ASSERT_TRUE(deviceID.has_value());
    EXPECT_TRUE(upperCaseUuid.match(*deviceID).hasMatch()) << deviceID->toStdString();
    EXPECT_EQ(storedBytes("deviceID"), "\"" + deviceID->toLatin1() + "\"");
    EXPECT_EQ(GlobalVarManager::installDate.wrappedValue(), m_clock->moment);
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("1"));
}

TEST_F(LaunchBookkeeping, LaterLaunchesOnlyCountAndTheKeychainIsLeftAlone)
{
    GlobalVarManager::recordLaunch();
    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    const QDateTime installed = m_clock->moment;

    m_clock->moment = m_clock->moment.addDays(3);
    GlobalVarManager::recordLaunch();

    EXPECT_EQ(GlobalVarManager::deviceID.wrappedValue(), deviceID);
    EXPECT_EQ(GlobalVarManager::installDate.wrappedValue(), installed);
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("2"));
    EXPECT_EQ(m_keychain->reads, 0);
    EXPECT_EQ(m_keychain->writes, 0);
}

TEST_F(LaunchBookkeeping, AnIdentifierLeftInTheKeychainByAnEarlierInstallDoesNotStopANewOne)
{
    const QString earlier = QStringLiteral("5D7E9F11-2233-4455-8677-8899AABBCCDD");
    m_keychain->items.insert(KeychainHelper::deviceIDKey, earlier);

    GlobalVarManager::recordLaunch();

    const auto deviceID = GlobalVarManager::deviceID.wrappedValue();
    ASSERT_TRUE(deviceID.has_value());
    EXPECT_NE(*deviceID, earlier);
    EXPECT_EQ(m_keychain->items.value(KeychainHelper::deviceIDKey), earlier);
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
    EXPECT_EQ(storedBytes("sessionCount"), QByteArray("42"));
}

class RemovingAnArtwork : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store tells the log about each write, so file deletions, the stored set and
        // the notification fall into one ordered list.
        Defaults::setStandard(std::make_unique<ObservedDefaults>(
            std::make_unique<SettingsDefaults>(SettingsDefaults::standardFilePath()),
            [this](const QString &key) {
                m_steps << m_files.takeEvents() << QStringLiteral("stored ") + key;
            }));
        ASSERT_EQ(FileManager::createDirectoryIfNeeded(FileManager::inputsDirectory()), std::nullopt);
        ASSERT_EQ(FileManager::createDirectoryIfNeeded(FileManager::resultsDirectory()), std::nullopt);
        ASSERT_TRUE(m_files.watch(FileManager::inputsDirectory()));
        ASSERT_TRUE(m_files.watch(FileManager::resultsDirectory()));
        NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &m_observer, [this] {
            m_steps << m_files.takeEvents() << QStringLiteral("posted StorageUpdated");
            if (m_atNotification) {
                m_atNotification();
            }
        });
    }

    void TearDown() override { Defaults::setStandard(nullptr); }

    // What happened since the last call, in order.
    QStringList takeSteps()
    {
        m_steps << m_files.takeEvents();
        return std::exchange(m_steps, {});
    }

    FileEventLog m_files;
    QStringList m_steps;
    QObject m_observer;
    std::function<void()> m_atNotification;
};

TEST_F(RemovingAnArtwork, AnImageArtworkGoesInputFirstThenResultsThenRecordThenNotification)
{
    const ImageToImageUserArtModel artwork =
        imageArtwork(QStringLiteral("E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg"), {picture(1), picture(2)});
    const ImageToImageUserArtModel other = imageArtwork(QStringLiteral("other.jpg"));
    writeFilesOf(artwork);
    writeFilesOf(other);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({artwork, other}));
    takeSteps();

    bool recordGoneAtNotification = false;
    bool filesGoneAtNotification = false;
    m_atNotification = [&] {
        recordGoneAtNotification = !GlobalVarManager::imageToImageArtModels.wrappedValue().contains(artwork);
        filesGoneAtNotification = !QFile::exists(artwork.request.inputImageURL().toLocalFile()) &&
                                  !QFile::exists(artwork.result.artifacts.at(0).fileURL().toLocalFile()) &&
                                  !QFile::exists(artwork.result.artifacts.at(1).fileURL().toLocalFile());
    };
    GlobalVarManager::remove(artwork);

    const QStringList expected{
        QStringLiteral("deleted Inputs/") + artwork.request.imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(0).imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("stored imageToImageArtModels"),
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(recordGoneAtNotification);
    EXPECT_TRUE(filesGoneAtNotification);
    EXPECT_EQ(idsOf(GlobalVarManager::imageToImageArtModels.wrappedValue()), QList<QUuid>{other.id});
    EXPECT_TRUE(QFile::exists(other.request.inputImageURL().toLocalFile()));
    EXPECT_TRUE(QFile::exists(other.result.artifacts.first().fileURL().toLocalFile()));
}

TEST_F(RemovingAnArtwork, ATextArtworkGoesResultsThenRecordThenNotification)
{
    const TextToImageUserArtModel artwork = textArtwork(QStringLiteral("a cat"), {picture(1), picture(2)});
    const ImageToImageUserArtModel image = imageArtwork();
    writeFilesOf(artwork.result);
    GlobalVarManager::textToImageArtModels.setWrappedValue(setOf({artwork, textArtwork()}));
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({image}));
    const QByteArray imageSet = storedBytes("imageToImageArtModels");
    takeSteps();

    bool recordGoneAtNotification = false;
    m_atNotification = [&] {
        recordGoneAtNotification = !GlobalVarManager::textToImageArtModels.wrappedValue().contains(artwork);
    };
    GlobalVarManager::remove(artwork);

    const QStringList expected{
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(0).imageName,
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("stored textToImageArtModels"),
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(recordGoneAtNotification);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1);
    EXPECT_EQ(storedBytes("imageToImageArtModels"), imageSet);
}

TEST_F(RemovingAnArtwork, AnArtworkThatIsNotStoredStillLosesItsFilesAndIsAnnounced)
{
    const TextToImageUserArtModel stored = textArtwork();
    const TextToImageUserArtModel notStored = textArtwork();
    writeFilesOf(notStored.result);
    GlobalVarManager::textToImageArtModels.setWrappedValue(setOf({stored}));
    takeSteps();

    GlobalVarManager::remove(notStored);

    const QStringList expected{
        QStringLiteral("deleted Results/") + notStored.result.artifacts.first().imageName,
        QStringLiteral("stored textToImageArtModels"),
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
    shown.id = storedMember.id;
    writeFilesOf(storedMember);
    writeFilesOf(shown);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({storedMember}));
    takeSteps();

    GlobalVarManager::remove(shown);

    const QStringList expected{
        QStringLiteral("deleted Inputs/shown-input.jpg"),
        QStringLiteral("deleted Results/") + shown.result.artifacts.first().imageName,
        QStringLiteral("stored imageToImageArtModels"),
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
    ASSERT_TRUE(TestFiles::write(artwork.result.artifacts.at(1).fileURL().toLocalFile(), "still here"));
    GlobalVarManager::imageToImageArtModels.setWrappedValue(setOf({artwork}));
    takeSteps();

    GlobalVarManager::remove(artwork);

    const QStringList expected{
        QStringLiteral("deleted Results/") + artwork.result.artifacts.at(1).imageName,
        QStringLiteral("stored imageToImageArtModels"),
        QStringLiteral("posted StorageUpdated"),
    };
    EXPECT_EQ(takeSteps(), expected);
    EXPECT_TRUE(GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty());
}
