#pragma once

#include "Common/Base/BaseViewController.h"

// A screen that can read text from a photo: the user picks a source in an action sheet,
// and the recognised text arrives at didScanText(). Reading text is not available on
// this machine yet: both sources say so with the app's failure alert.
class TextScannerViewController : public BaseViewController
{
    Q_OBJECT

public:
    using BaseViewController::BaseViewController;

    // The source sheet: camera, photo library, cancel. Logs that the scan button was used.
    void showScanSourceSheet();
    void openCamera();
    void openPhotoLibrary();

protected:
    // Receives each non-empty scanned text; by default nothing is done with it.
    virtual void didScanText(const QString &text) { Q_UNUSED(text); }

private:
    void showScanningUnavailable();
};
