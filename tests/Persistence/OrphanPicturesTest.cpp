#include "Persistence/OrphanPictures.h"

#include "ArtworkSamples.h"
#include "OtherUser.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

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
    };

    const QStringList removed = OrphanPictures::sweep();

    for (const auto &file : files) {
        EXPECT_EQ(QFile::exists(file.path), file.stays) << file.why;
    }
    EXPECT_EQ(removed.size(), 4);
}

TEST(OrphanPictures, RemovesNothingWhenAStoredValueCannotBeRead)
{
    GlobalVarManager::sessionCount.setWrappedValue(1);
    Defaults::setStandard(nullptr);
    const QString orphan = plant(FileManager::resultsDirectory(), newPictureName());
    // A value the sweeping user may not read (root could read anything).
    const QString unreadable =
        FileDefaults(FileDefaults::standardFolder()).fileOf(QStringLiteral("sessionCount"));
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

// The pictures may be all that is left of the artworks in a value that could not be read,
// so none goes while any value could not be read: at this start, or at an earlier one
// (what could not be read was kept aside since).
TEST(OrphanPictures, RemovesNothingWhileAnyStoredValueCouldNotBeReadNowOrBefore)
{
    const QString setsFolder = FileDefaults::standardFolder();
    const auto overwrite = [](const QString &key, const QByteArray &bytes) {
        const QString file = FileDefaults(FileDefaults::standardFolder()).fileOf(key);
        ASSERT_TRUE(TestFiles::write(file, bytes));
    };
    QByteArray randomBytes(4096, '\0');
    QRandomGenerator(34).fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), randomBytes.size() / 4);
    const struct
    {
        const char *what;
        std::function<void()> damage;
    } damages[] = {
        {"the image set's file emptied", [&] { overwrite(QStringLiteral("imageToImageArtModels"), {}); }},
        {"the text set's file overwritten with random bytes",
         [&] { overwrite(QStringLiteral("textToImageArtModels"), randomBytes); }},
        {"a record kept aside",
         [] {
             Defaults::standard().setObject(QStringLiteral("imageToImageArtModels.unreadable.1"),
                                            QByteArray(R"({"id":"broken"})"));
         }},
    };
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.what);
        Defaults::setStandard(nullptr);
        for (const QString &folder :
             {setsFolder, FileManager::resultsDirectory(), FileManager::inputsDirectory()}) {
            QDir(folder).removeRecursively();
        }
        const TextToImageUserArtModel text = textArtwork(QStringLiteral("a cat"), {picture(1), picture(2)});
        const ImageToImageUserArtModel image = imageArtwork(newPictureName(), {picture(3), picture(4)});
        ASSERT_TRUE(GlobalVarManager::insert(text).result());
        ASSERT_TRUE(GlobalVarManager::insert(image).result());
        QStringList pictures{plant(FileManager::inputsDirectory(), image.request.imageName),
                             plant(FileManager::resultsDirectory(), newPictureName())};
        for (const StoredImageModel &stored : text.result.artifacts + image.result.artifacts) {
            pictures << plant(FileManager::resultsDirectory(), stored.imageName);
        }
        Defaults::setStandard(nullptr);
        damage.damage();
        Defaults::standard().synchronize();

        EXPECT_EQ(OrphanPictures::sweep(), QStringList());
        // A write keeps aside what could not be read; the next start finds the copy.
        ASSERT_TRUE(GlobalVarManager::insert(textArtwork()).result());
        ASSERT_TRUE(GlobalVarManager::insert(imageArtwork()).result());
        Defaults::setStandard(nullptr);
        EXPECT_EQ(OrphanPictures::sweep(), QStringList());

        for (const QString &file : pictures) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }
}

// One flipped bit in a picture's name, in a record that still reads as JSON: the record is
// damage, kept aside like any other, and the picture it stood for stays at every later start.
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

        // The next start leaves the damaged artwork out, and keeps its record aside at the
        // set's next write.
        Defaults::setStandard(nullptr);
        const bool textDamaged = key == GlobalVarManager::textToImageArtModels.key();
        EXPECT_NE(GlobalVarManager::textToImageArtModels.wrappedValue().contains(text), textDamaged);
        EXPECT_EQ(GlobalVarManager::imageToImageArtModels.wrappedValue().contains(image), textDamaged);
        ASSERT_TRUE(GlobalVarManager::insert(textArtwork()).result());
        ASSERT_TRUE(GlobalVarManager::insert(imageArtwork()).result());
        const QByteArray keptAside =
            Defaults::standard().object(key + QStringLiteral(".unreadable.1")).toByteArray();
        EXPECT_TRUE(keptAside.contains(damage.to.toUtf8())) << keptAside.toStdString();

        OrphanPictures::sweep();
        Defaults::setStandard(nullptr);
        OrphanPictures::sweep();
        for (const QString &file : pictures) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }
}
