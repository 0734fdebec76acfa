#pragma once

#include "CallLog.h"
#include "Platform/Services/MailComposer.h"

#include <QList>

// A MailComposer that shows nothing and keeps the mails it is given, sending them or not
// as a test says. Its calls go into CallLog.
class FakeMailComposer : public MailComposer
{
public:
    explicit FakeMailComposer(bool canSend)
        : m_canSend(canSend)
    {}

    bool canSendMail() const override { return m_canSend; }
    void compose(ViewController &, const Mail &mail) override
    {
        CallLog::shared().append(QStringLiteral("mailComposer.compose(%1)").arg(mail.subject));
        mails.append(mail);
    }

    QList<Mail> mails;

private:
    bool m_canSend;
};
