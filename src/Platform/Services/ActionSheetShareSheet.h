#pragma once

#include "ShareSheet.h"

// Linux has no share targets for the app: an action sheet inside the window offers to
// copy the picture to the clipboard or to save it as a JPEG or PNG file the user names;
// text items it offers to copy, one item a line.
class ActionSheetShareSheet : public ShareSheet
{
public:
    void share(ViewController &presenter, const QImage &image, const Texts &texts,
               Completion completion) override;
    void shareTexts(ViewController &presenter, const QStringList &items, const Texts &texts) override;
};
