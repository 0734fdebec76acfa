#pragma once

#include "CallLog.h"
#include "Platform/Services/CameraPicker.h"
#include "Platform/UI/Controllers/ViewController.h"

// A CameraPicker that shows nothing: it "takes" the picture the test gives, or cancels
// when the test gives none. The answer comes later, as the camera's does, and not at
// all when the presenter is gone by then. Its calls go into CallLog, and it keeps the
// texts it was given.
class FakeCameraPicker : public CameraPicker
{
public:
    void present(ViewController &presenter, const Texts &texts, Completion completion) override
    {
        CallLog::shared().append(QStringLiteral("cameraPicker.present"));
        shownTexts = texts;
        QMetaObject::invokeMethod(
            &presenter, [completion = std::move(completion), picture = picture] { completion(picture); },
            Qt::QueuedConnection);
    }

    std::optional<QImage> picture; // nullopt: the user cancels
    std::optional<Texts> shownTexts;
};
