#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class ViewController;

// The system's share sheet, for one picture or for text items shared together (a
// message and a link, say): the user copies them, saves the picture or cancels.
class ShareSheet
{
public:
    // What the sheet says, worded by the caller.
    struct Texts
    {
        QString copyPicture;
        // Copies text items.
        QString copy;
        QString saveAs;
        QString cancel;
        // The question before a file is written over; %1 stands for the file's name.
        QString replaceQuestion;
        QString replace;
        // The alert when the file cannot be written.
        QString failureTitle;
        QString failureMessage;
        QString ok;
    };

    // What the user did with the picture.
    enum class Activity
    {
        copyToClipboard,
        saveToFile
    };
    // Told once the picture is copied or its file is written, while the presenter lives;
    // a cancel or a failed write tells nothing.
    using Completion = std::function<void(Activity activity)>;

    virtual ~ShareSheet() = default;
    // Shows the sheet over `presenter`; what the user does with it is the sheet's business.
    virtual void share(ViewController &presenter, const QImage &image, const Texts &texts,
                       Completion completion) = 0;
    virtual void shareTexts(ViewController &presenter, const QStringList &items, const Texts &texts) = 0;

    static ShareSheet &shared();
    static void setShared(std::unique_ptr<ShareSheet> sheet);
};
