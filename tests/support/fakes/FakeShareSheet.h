#pragma once

#include "CallLog.h"
#include "Platform/Services/ShareSheet.h"

#include <QList>

// A ShareSheet that shows nothing and keeps the pictures it is given, with the last
// completion, for a test to answer as the user. Its calls go into CallLog.
class FakeShareSheet : public ShareSheet
{
public:
    void share(ViewController &, const QImage &image, const Texts &, Completion done) override
    {
        CallLog::shared().append(
            QStringLiteral("shareSheet.share(%1x%2)").arg(image.width()).arg(image.height()));
        images.append(image);
        completion = std::move(done);
    }

    QList<QImage> images;
    Completion completion;
};
