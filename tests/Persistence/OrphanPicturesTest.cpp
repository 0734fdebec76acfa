#include "Persistence/OrphanPictures.h"

#include "ArtworkSamples.h"
#include "OtherUser.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ArtworkSamples;

namespace {

QString newPictureName()
{
    return JsonForm::fromUuid(QUuid::createUuid()) + QStringLiteral(".jpg");
}

// A file with the given age in seconds.
QString plant(const QString &folder, const QString &name, int ageSeconds = 120)
{
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(TestFiles::write(path, name.toUtf8()));
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    return path;
}

} // namespace

// Only what no stored or kept-aside value names goes, and only once it is older than a
// store in flight could be; the reference picture being picked always stays.
TEST(OrphanPictures, RemovesOldPicturesThatNoStoredValueNames)
{
    const QString results = FileManager::resultsDirectory();
    const QString inputs = FileManager::inputsDirectory();
    const TextToImageUserArtModel text = textArtwork(QStringLiteral("a cat"), {picture(1)});
    const ImageToImageUserArtModel image = imageArtwork(newPictureName(), {picture(2)});
    GlobalVarManager::textToImageArtModels.setWrappedValue({});
    ASSERT_TRUE(GlobalVarManager::insert(text).result());
    ASSERT_TRUE(GlobalVarManager::insert(image).result());

    const struct
    {
        QString path;
        bool stays;
        const char *why;
    } files[] = {
        {plant(results, text.result.artifacts.first().imageName), true, "named by a stored text artwork"},
        {plant(results, image.result.artifacts.first().imageName), true, "named by a stored image artwork"},
        {plant(inputs, image.request.imageName), true, "the reference picture of a stored artwork"},
        {plant(results, newPictureName()), false, "named by nothing"},
        {plant(inputs, newPictureName().toLower()), false, "named by nothing, in lower case"},
        {plant(results, newPictureName(), 10), true, "too young: a store may be on its way"},
        {plant(inputs, QStringLiteral("tempReferenceImage.jpg")), true, "the picture being picked"},
        {plant(results, QStringLiteral("holiday.jpg")), true, "not a name the app gives"},
        {plant(results, newPictureName() + QStringLiteral(".partial-x1y2")), false,
         "left by a write cut short"},
        {plant(FileDefaults::standardFolder(), QStringLiteral("sessionCount.value.partial-x1y2")), false,
         "left by a write of the defaults cut short"},
        {plant(AppConfiguration::dataDirectory(), QStringLiteral("vesk.lock.now-x1y2")), false,
         "left by a start that crashed while it read the folder's clock"},
        {plant(AppConfiguration::dataDirectory(), QStringLiteral("vesk.lock.now-z3"), 10), true,
         "too young: a start may be reading the folder's clock"},
        {plant(AppConfiguration::dataDirectory(), QStringLiteral("vesk.lock")), true, "the lock"},
    };

    const QStringList removed = OrphanPictures::sweep();

    for (const auto &file : files) {
        EXPECT_EQ(QFile::exists(file.path), file.stays) << file.why;
    }
    EXPECT_EQ(removed.size(), 5);
}

TEST(OrphanPictures, RemovesNothingWhenAStoredValueCannotBeRead)
{
    GlobalVarManager::sessionCount.setWrappedValue(1);
    Defaults::setStandard(nullptr);
    const QString orphan = plant(FileManager::resultsDirectory(), newPictureName());
    // A value the sweeping user may not read (root could read anything).
    const QString unreadable =
        FileDefaults::fileOf(FileDefaults::standardFolder(), QStringLiteral("sessionCount"));
    QFile::setPermissions(unreadable, QFile::WriteOwner);

    QStringList removed;
    {
        OtherUser user(qEnvironmentVariable("VESK_DATA_DIR"), {});
        removed = OrphanPictures::sweep();
        Defaults::setStandard(nullptr);
    }

    EXPECT_TRUE(removed.isEmpty());
    EXPECT_TRUE(QFile::exists(orphan));
}

namespace {

// Stores a text and an image artwork, two pictures each, and plants their pictures and the
// image artwork's reference picture: the paths of the files planted.
QStringList storeArtworksWithPictures()
{
    const TextToImageUserArtModel text = textArtwork(QStringLiteral("a cat"), {picture(1), picture(2)});
    const ImageToImageUserArtModel image = imageArtwork(newPictureName(), {picture(3), picture(4)});
    EXPECT_TRUE(GlobalVarManager::insert(text).result());
    EXPECT_TRUE(GlobalVarManager::insert(image).result());
    QStringList pictures{plant(FileManager::inputsDirectory(), image.request.imageName)};
    for (const StoredImageModel &stored : text.result.artifacts + image.result.artifacts) {
        pictures << plant(FileManager::resultsDirectory(), stored.imageName);
    }
    return pictures;
}

// A start of the app on the data folder as it is: the sets are read, then the sweep runs.
QStringList sweepAtTheNextStart()
{
    Defaults::setStandard(nullptr);
    GlobalVarManager::preloadArtworkSets();
    const QStringList removed = OrphanPictures::sweep();
    Defaults::setStandard(nullptr);
    return removed;
}

QString setFile(const QString &key)
{
    return FileDefaults::fileOf(FileDefaults::standardFolder(), key);
}

} // namespace

// A set's file that cannot be read as a whole may have held every artwork of the set: a start
// that finds it so removes no picture and no reference picture, whatever the damage, though
// the launch reads the sets before it sweeps. Old half-written files go all the same.
TEST(OrphanPictures, ASetFileThatCannotBeReadAsAWholeCostsNoPicture)
{
    QByteArray randomBytes(4096, '\0');
    QRandomGenerator(34).fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), randomBytes.size() / 4);
    const auto rewrite = [](const QString &file, const std::function<QByteArray(QByteArray)> &change) {
        ASSERT_TRUE(TestFiles::write(file, change(TestFiles::read(file).value_or(QByteArray()))));
    };
    struct Damage
    {
        std::string what;
        std::function<void(const QString &file)> damage;
        bool asAnotherUser = false;
    };
    std::vector<Damage> damages{
        {"cut by a byte",
         [&](const QString &file) { rewrite(file, [](QByteArray b) { return b.chopped(1); }); }},
        {"emptied", [&](const QString &file) { rewrite(file, [](QByteArray) { return QByteArray(); }); }},
        {"random bytes in its place",
         [&](const QString &file) { rewrite(file, [&](QByteArray) { return randomBytes; }); }},
        {"a folder in its place",
         [](const QString &file) {
             QFile::remove(file);
             QDir().mkpath(file);
         }},
        // As root, which tests may run as, the app would read it all the same.
        {"not open to the app's user",
         [](const QString &file) { QFile::setPermissions(file, QFile::WriteOwner); }, true},
    };
    // The file's framing: the store's header (8 bytes), the value's type (4), its null flag
    // (1) and the length of its bytes (4).
    for (int offset = 0; offset < 17; ++offset) {
        damages.push_back(
            {"a bit flipped in framing byte " + std::to_string(offset), [&, offset](const QString &file) {
                 rewrite(file, [offset](QByteArray bytes) {
                     bytes[offset] = char(bytes[offset] ^ (1 << (offset % 8)));
                     return bytes;
                 });
             }});
    }
    for (const QString &damagedSet :
         {QStringLiteral("textToImageArtModels"), QStringLiteral("imageToImageArtModels")}) {
        for (const Damage &damage : damages) {
            SCOPED_TRACE(damagedSet.toStdString() + ": " + damage.what);
            Defaults::setStandard(nullptr);
            for (const QString &folder : {FileDefaults::standardFolder(), FileManager::resultsDirectory(),
                                          FileManager::inputsDirectory()}) {
                QDir(folder).removeRecursively();
            }
            const QStringList pictures = storeArtworksWithPictures();
            const QString halfWritten =
                plant(FileManager::resultsDirectory(), newPictureName() + QStringLiteral(".partial-a1"));
            Defaults::setStandard(nullptr);
            damage.damage(setFile(damagedSet));

            QStringList removed;
            {
                std::optional<OtherUser> user;
                if (damage.asAnotherUser) {
                    user.emplace(qEnvironmentVariable("VESK_DATA_DIR"), QStringList{});
                }
                removed = sweepAtTheNextStart();
            }

            EXPECT_EQ(removed, QStringList{halfWritten});
            for (const QString &file : pictures) {
                EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
            }
        }
    }
}

// Beside what was kept aside the sweep goes on: what a kept-aside copy names stays, whether
// this version kept it aside or an earlier one did (and left no list), whether it names
// pictures in one-byte or in two-byte text, anywhere in a large copy. What nothing names
// and old half-written files go. Once listed, a copy is not read again.
TEST(OrphanPictures, KeptAsideCopiesKeepWhatTheyNameAndTheSweepGoesOn)
{
    const QStringList pictures = storeArtworksWithPictures();
    // The text set's file cut short at a start, then written again: the damaged file is kept aside.
    const QString textSet = setFile(QStringLiteral("textToImageArtModels"));
    ASSERT_TRUE(TestFiles::write(textSet, TestFiles::read(textSet)->chopped(1)));
    Defaults::setStandard(nullptr);
    ASSERT_TRUE(GlobalVarManager::insert(textArtwork(QStringLiteral("a dog"), {})).result());
    // Kept-aside keys as earlier versions left them, naming pictures in several ways.
    const QString inTwoByteText = newPictureName();
    const QString acrossAPieceOfTheFile = newPictureName();
    Defaults &defaults = Defaults::standard();
    defaults.setObject(QStringLiteral("imageToImageArtModels.unreadable.4"),
                       QStringLiteral("[{\"imageName\":\"%1\"}]").arg(inTwoByteText));
    // In lower case, where the first megabyte of the file ends.
    defaults.setObject(QStringLiteral("imageToImageArtModels.unreadable.5"),
                       QByteArray((1 << 20) - 20, ' ') + acrossAPieceOfTheFile.toLower().toLatin1());
    defaults.synchronize();
    const QStringList namedByCopies{plant(FileManager::inputsDirectory(), inTwoByteText),
                                    plant(FileManager::resultsDirectory(), acrossAPieceOfTheFile)};
    const QStringList orphans{plant(FileManager::resultsDirectory(), newPictureName()),
                              plant(FileManager::inputsDirectory(), newPictureName())};
    const QString youngHalfWritten =
        plant(FileDefaults::standardFolder(), QStringLiteral("sessionCount.value.partial-e5"), 10);
    const QStringList halfWritten{
        plant(FileManager::resultsDirectory(), newPictureName() + QStringLiteral(".partial-a1")),
        plant(FileManager::inputsDirectory(), newPictureName() + QStringLiteral(".partial-b2")),
        plant(FileDefaults::standardFolder(), QStringLiteral("sessionCount.value.partial-c3")),
        plant(QFileInfo(FileDefaults::formerStandardFile()).absolutePath(),
              QFileInfo(FileDefaults::formerStandardFile()).fileName() +
                  QStringLiteral(".unreadable.1.names.partial-d4")),
    };

    QStringList removed = sweepAtTheNextStart();
    removed.sort();
    QStringList expected = orphans + halfWritten;
    expected.sort();
    EXPECT_EQ(removed, expected);
    for (const QString &file : pictures + namedByCopies + QStringList{youngHalfWritten}) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    const QStringList copies = Defaults::standard().keptAsideFiles();
    EXPECT_EQ(copies.size(), 3);

    // With every copy closed to the app's user, the next sweep reads their lists instead.
    const QString orphan = plant(FileManager::resultsDirectory(), newPictureName());
    for (const QString &copy : copies) {
        EXPECT_TRUE(QFile::exists(copy + OrphanPictures::namesListSuffix)) << copy.toStdString();
        QFile::setPermissions(copy, QFile::WriteOwner);
    }
    {
        OtherUser user(qEnvironmentVariable("VESK_DATA_DIR"), {});
        removed = sweepAtTheNextStart();
    }
    EXPECT_EQ(removed, QStringList{orphan});
    for (const QString &file : pictures + namedByCopies) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
}

// Kept-aside copies and lists that are not regular files: a copy that is a folder (a key's
// file that was a folder is kept aside as it is) is read file by file, a FIFO holds nothing
// and is never opened, a list that is a FIFO is made again. No sweep waits on any of them,
// and each leaves the sweep on, keeping every picture a copy names.
TEST(OrphanPictures, CopiesAndListsThatAreNoFilesLeaveTheSweepOn)
{
    const auto inStore = [](const QString &name) {
        return QDir(FileDefaults::standardFolder()).filePath(name);
    };
    const auto makeFifo = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    };
    const struct
    {
        const char *what;
        // Makes the copy, naming the given pictures.
        std::function<void(const QStringList &)> make;
    } copies[] = {
        {"a folder, naming pictures in a file and in a folder within",
         [&](const QStringList &named) {
             const QString copy = inStore(QStringLiteral("textToImageArtModels.value.unreadable.1"));
             ASSERT_TRUE(TestFiles::write(copy + QStringLiteral("/a"), named.at(0).toUtf8()));
             ASSERT_TRUE(TestFiles::write(copy + QStringLiteral("/inner/b"), named.at(1).toUtf8()));
             makeFifo(copy + QStringLiteral("/inner/fifo"));
         }},
        {"a file whose list is a FIFO",
         [&](const QStringList &named) {
             const QString copy = inStore(QStringLiteral("textToImageArtModels.value.unreadable.1"));
             ASSERT_TRUE(TestFiles::write(copy, named.join(u' ').toUtf8()));
             makeFifo(copy + OrphanPictures::namesListSuffix);
         }},
        {"a FIFO beside a file",
         [&](const QStringList &named) {
             makeFifo(inStore(QStringLiteral("textToImageArtModels.value.unreadable.1")));
             ASSERT_TRUE(TestFiles::write(inStore(QStringLiteral("textToImageArtModels.value.unreadable.2")),
                                          named.join(u' ').toUtf8()));
         }},
    };
    for (const auto &copy : copies) {
        SCOPED_TRACE(copy.what);
        Defaults::setStandard(nullptr);
        for (const QString &folder : {FileDefaults::standardFolder(), FileManager::documentsDirectory()}) {
            QDir(folder).removeRecursively();
        }
        const QStringList pictures = storeArtworksWithPictures();
        const QStringList namedByTheCopy{newPictureName(), newPictureName()};
        copy.make(namedByTheCopy);
        QStringList kept = pictures;
        for (const QString &name : namedByTheCopy) {
            kept << plant(FileManager::resultsDirectory(), name);
        }
        const QString orphan = plant(FileManager::resultsDirectory(), newPictureName());

        EXPECT_EQ(sweepAtTheNextStart(), QStringList{orphan});
        for (const QString &file : kept) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
        // The next start finds the same.
        const QString laterOrphan = plant(FileManager::resultsDirectory(), newPictureName());
        EXPECT_EQ(sweepAtTheNextStart(), QStringList{laterOrphan});
    }
}

// The defaults folder itself closed to the app, at a start as the app makes it: a value that
// cannot be looked at does not count as missing, nor a kept-aside copy that cannot be listed,
// and no picture goes.
TEST(OrphanPictures, RemovesNothingWhenTheDefaultsFolderIsClosedToTheApp)
{
    const struct
    {
        const char *what;
        QFile::Permissions permissions;
    } closings[] = {
        {"closed to all", {}},
        {"its files open by name, its list closed", QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther},
        {"its list open, its files closed", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther},
    };
    for (const auto &closing : closings) {
        SCOPED_TRACE(closing.what);
        Defaults::setStandard(nullptr);
        for (const QString &folder : {FileDefaults::standardFolder(), FileManager::documentsDirectory()}) {
            QDir(folder).removeRecursively();
        }
        const QStringList pictures = storeArtworksWithPictures();
        const QString namedByACopy = newPictureName();
        Defaults::standard().setObject(QStringLiteral("textToImageArtModels.unreadable.1"),
                                       QStringLiteral("[{\"imageName\":\"%1\"}]").arg(namedByACopy));
        Defaults::setStandard(nullptr);
        const QStringList kept = pictures + QStringList{plant(FileManager::resultsDirectory(), namedByACopy)};
        // Every folder opened to the user that sweeps, then the defaults folder closed.
        {
            const OtherUser opening(qEnvironmentVariable("VESK_DATA_DIR"), {});
        }
        QFile::setPermissions(FileDefaults::standardFolder(), closing.permissions);

        QStringList removed;
        {
            const QTemporaryDir elsewhere;
            const OtherUser user(elsewhere.path(), {});
            removed = sweepAtTheNextStart();
        }
        QFile::setPermissions(FileDefaults::standardFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(removed, QStringList());
        for (const QString &file : kept) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }
}

// A kept-aside copy that cannot be read, and has no list yet, may name any picture: none goes.
TEST(OrphanPictures, RemovesNoPictureWhileAKeptAsideCopyCannotBeRead)
{
    const QStringList pictures = storeArtworksWithPictures();
    const QString orphan = plant(FileManager::resultsDirectory(), newPictureName());
    Defaults::standard().setObject(QStringLiteral("textToImageArtModels.unreadable.1"), QByteArray("[{}]"));
    Defaults::setStandard(nullptr);
    QFile::setPermissions(setFile(QStringLiteral("textToImageArtModels.unreadable.1")), QFile::WriteOwner);

    QStringList removed;
    {
        OtherUser user(qEnvironmentVariable("VESK_DATA_DIR"), {});
        removed = sweepAtTheNextStart();
    }

    EXPECT_EQ(removed, QStringList());
    EXPECT_TRUE(QFile::exists(orphan));
}

// One flipped bit in a picture's name: the record still reads, with the name as it stands,
// so the artwork stays in the collection; and the picture it stood for stays at every later
// start, kept by the UUID the record still holds.
TEST(OrphanPictures, APictureWhoseNameIsDamagedInItsRecordStays)
{
    const struct
    {
        const char *what;
        const char *key;
        QString from;
        QString to;
    } damages[] = {
        {"a result picture's name: a letter no UUID has", "textToImageArtModels",
         QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678.jpg"),
         QStringLiteral("4G22C3D4-E5F6-4789-8ABC-DEF012345678.jpg")},
        {"a result picture's name: another UUID", "textToImageArtModels",
         QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678.jpg"),
         QStringLiteral("4D22C3D4-E5F6-4789-8ABC-DEF012345678.jpg")},
        {"a reference picture's name: another ending", "imageToImageArtModels",
         QStringLiteral("7A11B2C3-D4E5-4F60-8172-839405162738.jpg"),
         QStringLiteral("7A11B2C3-D4E5-4F60-8172-839405162738.jpf")},
    };
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.what);
        Defaults::setStandard(nullptr);
        for (const QString &folder : {FileDefaults::standardFolder(), FileManager::documentsDirectory()}) {
            QDir(folder).removeRecursively();
        }
        const QUuid pictureId = QUuid::fromString(QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678"));
        const TextToImageUserArtModel text = textArtwork(
            QStringLiteral("a cat"), {StoredImageModel{pictureId, FileManager::pictureName(pictureId), 1,
                                                       ImageResponseModel::FinishReason::success}});
        const ImageToImageUserArtModel image =
            imageArtwork(QStringLiteral("7A11B2C3-D4E5-4F60-8172-839405162738.jpg"), {picture(2)});
        ASSERT_TRUE(GlobalVarManager::insert(text).result());
        ASSERT_TRUE(GlobalVarManager::insert(image).result());
        const QStringList pictures{
            plant(FileManager::resultsDirectory(), text.result.artifacts.first().imageName),
            plant(FileManager::resultsDirectory(), image.result.artifacts.first().imageName),
            plant(FileManager::inputsDirectory(), image.request.imageName)};
        const QString key = QLatin1String(damage.key);
        QByteArray stored = Defaults::standard().object(key).toByteArray();
        const QByteArray named = "\"imageName\":\"" + damage.from.toUtf8() + '"';
        ASSERT_EQ(stored.count(named), 1);
        stored.replace(named, "\"imageName\":\"" + damage.to.toUtf8() + '"');
        ASSERT_TRUE(Defaults::standard().setObject(key, stored).result());

        // The next start reads both artworks, the damaged one with the name as it stands,
        // and keeps nothing aside at the sets' next writes.
        Defaults::setStandard(nullptr);
        TextToImageUserArtModel damagedText = text;
        ImageToImageUserArtModel damagedImage = image;
        if (key == GlobalVarManager::textToImageArtModels.key()) {
            damagedText.result.artifacts.first().imageName = damage.to;
        } else {
            damagedImage.request.imageName = damage.to;
        }
        EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().values(),
                  QList<TextToImageUserArtModel>{damagedText});
        EXPECT_EQ(GlobalVarManager::imageToImageArtModels.wrappedValue().values(),
                  QList<ImageToImageUserArtModel>{damagedImage});
        ASSERT_TRUE(GlobalVarManager::insert(textArtwork()).result());
        ASSERT_TRUE(GlobalVarManager::insert(imageArtwork()).result());
        EXPECT_TRUE(Defaults::standard().keptAsideFiles().isEmpty());

        OrphanPictures::sweep();
        Defaults::setStandard(nullptr);
        OrphanPictures::sweep();
        for (const QString &file : pictures) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }
}
