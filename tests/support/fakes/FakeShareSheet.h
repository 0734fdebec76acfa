#pragma once

#include "CallLog.h"
#include "Platform/Services/ShareSheet.h"

#include <QList>

// A ShareSheet that shows nothing and keeps the pictures and text items it is given, with
// the last picture's completion, for a test to answer as the user. Its calls go into
// CallLog.
class FakeShareSheet : public ShareSheet
{
public:
    // Puts a new fake in the app's place and returns it; ShareSheet::setShared(nullptr)
    // brings the real sheet back.
    static FakeShareSheet *install()
    {
        auto sheet = std::make_unique<FakeShareSheet>();
        FakeShareSheet *installed = sheet.get();
        ShareSheet::setShared(std::move(sheet));
        return installed;
    }

    void share(ViewController &, const QImage &image, const Texts &, Completion done) override
    {
        CallLog::shared().append(
            QStringLiteral("shareSheet.share(%1x%2)").arg(image.width()).arg(image.height()));
        images.append(image);
        completion = std::move(done);
    }

    void shareTexts(ViewController &, const QStringList &items, const Texts &) override
    {
        CallLog::shared().append(QStringLiteral("shareSheet.shareTexts(%1)").arg(items.size()));
        texts.append(items);
    }

    QList<QImage> images;
    QList<QStringList> texts;
    Completion completion;
};
