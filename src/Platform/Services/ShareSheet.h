#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <QString>

class ViewController;

// The system's share sheet for one picture: the user copies it, saves it or cancels.
class ShareSheet
{
public:
    // What the sheet says, worded by the caller.
    struct Texts
    {
        QString copyPicture;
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

    virtual ~ShareSheet() = default;
    // Shows the sheet over `presenter`; what the user does with it is the sheet's business.
    virtual void share(ViewController &presenter, const QImage &image, const Texts &texts) = 0;

    static ShareSheet &shared();
    static void setShared(std::unique_ptr<ShareSheet> sheet);
};
