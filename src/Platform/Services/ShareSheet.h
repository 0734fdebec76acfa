#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <QStringList>

class ViewController;

// The system's share sheet, for one picture or for text items shared together (a
// message and a link, say): the user copies them, saves the picture or cancels.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    // Shows the sheet over `presenter`; what the user does with it is the sheet's business.
    virtual void share(ViewController &presenter, const QImage &image) = 0;
    virtual void shareTexts(ViewController &presenter, const QStringList &items) = 0;

    static ShareSheet &shared();
    static void setShared(std::unique_ptr<ShareSheet> sheet);
};
