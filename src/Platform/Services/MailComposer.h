#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QString>
#include <QStringList>

class ViewController;

// The system's mail composer: a filled-in mail the user edits, sends or drops. It closes
// itself when the user is done. Where no mail can be sent, callers take a mailto link.
class MailComposer
{
public:
    struct Mail
    {
        QStringList recipients;
        QString subject;
        QString body; // plain text
    };

    virtual ~MailComposer() = default;
    virtual bool canSendMail() const = 0;
    // Shows the composer over `presenter`; only when canSendMail().
    virtual void compose(ViewController &presenter, const Mail &mail) = 0;

    static MailComposer &shared();
    static void setShared(std::unique_ptr<MailComposer> composer);
};
