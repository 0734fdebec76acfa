// vesk-storage-drill: stores and removes artworks one after another, as the app does,
// until it is killed. It tells each step on standard output as it starts and once it is
// done ("storing", "stored <id>", "removing <id>", "removed <id>"), so a test can kill it
// at chosen moments and then look at what it left in VESK_DATA_DIR.

#include "Generation/GenerationRequests.h"
#include "Persistence/GeneratedArtworks.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/JsonForm.h"
#include "TestPictures.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void tell(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

ImageResponseModel replyPicture(qint64 seed)
{
    return {QString::fromLatin1(TestPictures::bytesOf(TestPictures::noise(96, 96)).toBase64()), seed,
            ImageResponseModel::FinishReason::success};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ReferenceImageFile::write(TestPictures::noise(64, 64));
    const QList<ImageResponseModel> pictures{replyPicture(1), replyPicture(2)};
    QList<ImageToImageUserArtModel> storedImages;
    tell(QStringLiteral("ready"));
    for (int step = 0;; ++step) {
        if (step % 3 == 2 && !storedImages.isEmpty()) {
            const ImageToImageUserArtModel oldest = storedImages.takeFirst();
            tell(QStringLiteral("removing ") + JsonForm::fromUuid(oldest.id));
            GlobalVarManager::remove(oldest).waitForFinished();
            tell(QStringLiteral("removed ") + JsonForm::fromUuid(oldest.id));
            continue;
        }
        tell(QStringLiteral("storing"));
        QUuid id;
        if (step % 2 == 0) {
            const auto pending = GeneratedArtworks::copyInputForSending(GenerationRequests::image(
                QStringLiteral("the same in winter"), Style(Style::noStyle), Size(Size::size1_1), 0.35F));
            const auto stored =
                GeneratedArtworks::store(pending, ImageToImageServiceResponse{pictures, std::nullopt});
            if (stored) {
                storedImages << stored.value();
                id = stored.value().id;
            }
        } else {
            const auto stored =
                GeneratedArtworks::store(GenerationRequests::text(QStringLiteral("a red kite"),
                                                                  Style(Style::noStyle), Size(Size::size1_1)),
                                         TextToImageServiceResponse{pictures, std::nullopt});
            if (stored) {
                id = stored.value().id;
            }
        }
        tell(id.isNull() ? QStringLiteral("failed") : QStringLiteral("stored ") + JsonForm::fromUuid(id));
    }
}
