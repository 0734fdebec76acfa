/*
 * Both calls use the one sharedInstanceOf holder whose second type is DesktopMailComposer;
 * setShared replaces its instance.
 */
#include "MailComposer.h"

#include "DesktopMailComposer.h"

MailComposer &MailComposer::shared()
{
    return sharedInstanceOf<MailComposer, DesktopMailComposer>().get();
}

void MailComposer::setShared(std::unique_ptr<MailComposer> composer)
{
    sharedInstanceOf<MailComposer, DesktopMailComposer>().replace(std::move(composer));
}
