#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <functional>

class ViewController;

// The system's share sheet for one picture: the user copies it, saves it or cancels.
class ShareSheet
{
public:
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
    virtual void share(ViewController &presenter, const QImage &image, Completion completion) = 0;

    static ShareSheet &shared();
    static void setShared(std::unique_ptr<ShareSheet> sheet);
};
