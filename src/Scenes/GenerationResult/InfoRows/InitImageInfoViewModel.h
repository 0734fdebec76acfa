#pragma once

#include <QString>
#include <QUrl>

// The reference picture of an image-to-image artwork: the row's label, already
// localized by the caller, the stored picture's file URL and the artwork's canvas in
// pixels (both sides positive).
struct InitImageInfoViewModel
{
    QString title;
    QUrl imageURL;
    int width = 0;
    int height = 0;
};
