#pragma once

#include "CropAreaView.h"
#include "ImageCropViewControllerDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Controllers/ViewController.h"

#include <QImage>
#include <QPointer>

// The image-crop screen, presented full screen: the picture fitted in the view with a
// movable, resizable rectangle over it that starts at the whole picture, Cancel at the
// bar's leading side and Done at its trailing side. Done cuts the rectangle out of the
// picture on a worker thread and hands it to the delegate; Cancel dismisses the screen.
class ImageCropViewController : public ViewController
{
    Q_OBJECT

public:
    enum class CroppingStyle
    {
        defaultStyle // a free rectangle
    };

    // The screen's texts, in the interface language.
    struct Texts
    {
        QString cancel;
        QString done;
    };

    struct Look
    {
        QColor background{Qt::black};
        QColor text{Qt::white};
        QColor doneText{0xFF, 0xD6, 0x0A}; // the phone's crop screens confirm in yellow
    };

    ImageCropViewController(CroppingStyle croppingStyle, const QImage &picture, Texts texts);

    CroppingStyle croppingStyle() const { return m_croppingStyle; }
    ImageCropViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ImageCropViewControllerDelegate *delegate) { m_delegate = delegate; }

    // The crop area, once the view is loaded.
    CropAreaView *cropArea() const { return m_cropArea; }

    // The bar's buttons, as the user taps them.
    void done();
    void cancel();
    bool goBack() override;

    static Look &look();

protected:
    QWidget *loadView() override;

private:
    CroppingStyle m_croppingStyle;
    QImage m_picture;
    Texts m_texts;
    WeakDelegate<ImageCropViewControllerDelegate> m_delegate;
    QPointer<CropAreaView> m_cropArea;
    bool m_finished = false;
};
