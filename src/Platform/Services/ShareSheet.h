#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>

class ViewController;

// The system's share sheet for one picture: the user copies it, saves it or cancels.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    // Shows the sheet over `presenter`; what the user does with it is the sheet's business.
    virtual void share(ViewController &presenter, const QImage &image) = 0;

    static ShareSheet &shared();
    static void setShared(std::unique_ptr<ShareSheet> sheet);
};
