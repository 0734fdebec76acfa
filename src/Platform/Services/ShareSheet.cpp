/*
 * Holds the shared share sheet, an ActionSheetShareSheet until setShared replaces it.
 */
#include "ShareSheet.h"

#include "ActionSheetShareSheet.h"

ShareSheet &ShareSheet::shared()
{
    return sharedInstanceOf<ShareSheet, ActionSheetShareSheet>().get();
}

void ShareSheet::setShared(std::unique_ptr<ShareSheet> sheet)
{
    sharedInstanceOf<ShareSheet, ActionSheetShareSheet>().replace(std::move(sheet));
}
