#pragma once

#include "CallLog.h"
#include "Platform/Services/PhotoLibrary.h"

#include <QList>

// A PhotoLibrary that keeps the pictures it is given and answers with `error`, later,
// as a save does, and not at all when the context is gone by then. Its calls go into
// CallLog.
class FakePhotoLibrary : public PhotoLibrary
{
public:
    // Puts a new fake in the app's place and returns it; PhotoLibrary::setShared(nullptr)
    // brings the real library back.
    static FakePhotoLibrary *install()
    {
        auto library = std::make_unique<FakePhotoLibrary>();
        FakePhotoLibrary *installed = library.get();
        PhotoLibrary::setShared(std::move(library));
        return installed;
    }

    void saveImage(const QImage &image, QObject *context, Completion completion) override
    {
        CallLog::shared().append(
            QStringLiteral("photoLibrary.save(%1x%2)").arg(image.width()).arg(image.height()));
        saved.append(image);
        QMetaObject::invokeMethod(
            context, [completion = std::move(completion), answer = error] { completion(answer); },
            Qt::QueuedConnection);
    }

    std::optional<SaveError> error; // nullopt: every save succeeds
    QList<QImage> saved;
};
