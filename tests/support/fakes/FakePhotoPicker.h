#pragma once

#include "CallLog.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/Services/PictureFiles.h"
#include "Platform/UI/Controllers/ViewController.h"

// A PhotoPicker that shows nothing: it "picks" the file the test names, read as the real
// picker reads it (a null image for a file that is not a picture), or cancels when the
// test names none. The answer comes later, as a picker's does, and not at all when the
// presenter is gone by then. Its calls go into CallLog.
class FakePhotoPicker : public PhotoPicker
{
public:
    void present(ViewController &presenter, Completion completion) override
    {
        CallLog::shared().append(QStringLiteral("photoPicker.present"));
        ++presentations;
        QMetaObject::invokeMethod(
            &presenter,
            [completion = std::move(completion), file = pickedFile] {
                completion(file ? std::optional(PictureFiles::readUpright(*file)) : std::nullopt);
            },
            Qt::QueuedConnection);
    }

    std::optional<QString> pickedFile; // nullopt: the user cancels
    int presentations = 0;
};
