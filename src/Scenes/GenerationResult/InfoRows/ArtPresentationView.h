#pragma once

#include "ArtPresentationViewDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"

#include <QWidget>

class Button;
class ImageView;

// An artwork's picture over the whole view, with a Close button in the top trailing
// corner of the safe area that tells the delegate. The owner sets the picture.
class ArtPresentationView : public QWidget
{
    Q_OBJECT

public:
    // The button's distance from the safe area's top and trailing edges.
    static constexpr int closeButtonInset = 8;

    explicit ArtPresentationView(QWidget *parent = nullptr);

    ArtPresentationViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ArtPresentationViewDelegate *delegate) { m_delegate = delegate; }

    ImageView *imageView() const { return m_imageView; }
    Button *closeButton() const { return m_closeButton; }

private:
    void closeButtonTapped();

    WeakDelegate<ArtPresentationViewDelegate> m_delegate;
    ImageView *m_imageView;
    Button *m_closeButton;
};
