#include "Persistence/OrphanPictures.h"

#include "ArtworkSamples.h"
#include "OtherUser.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QDir>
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
    // A record only kept aside (it did not read) still names its picture.
    const QString keptAsideName = newPictureName();
    Defaults::standard().setObject(QStringLiteral("imageToImageArtModels.unreadable.1"),
                                   QByteArray(R"({"id":"broken","request":{"imageName":")") +
                                       keptAsideName.toLatin1() + "\"}}");
    Defaults::standard().synchronize();

    const struct
    {
        QString path;
        bool stays;
        const char *why;
    } files[] = {
        {plant(results, text.result.artifacts.first().imageName), true, "named by a stored text artwork"},
        {plant(results, image.result.artifacts.first().imageName), true, "named by a stored image artwork"},
        {plant(inputs, image.request.imageName), true, "the reference picture of a stored artwork"},
        {plant(inputs, keptAsideName), true, "named by a record kept aside"},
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
