#pragma once

// Linux has no mail account the app can send from: it cannot send mail and composes
// nothing, so callers open a mailto link in the desktop's mail program instead.

#include "MailComposer.h"

class DesktopMailComposer : public MailComposer
{
public:
    bool canSendMail() const override { return false; }
    void compose(ViewController &, const Mail &) override {}
};
