/*
 * Shows a fixed-size picture centred in a tappable widget. A left-button press and release inside
 * the widget run the action closure.
 */
#include "BackgroundedImageView.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QMouseEvent>
#include <QtMath>

BackgroundedImageView::BackgroundedImageView(const QString &imageName, qreal imageWidth, qreal imageHeight,
                                             const QColor &imageTintColor, bool shouldUseTemplate,
                                             QWidget *parent)
    : QWidget(parent)
    , m_imageName(imageName)
    , m_imageWidth(imageWidth)
    , m_imageHeight(imageHeight)
    , m_imageTintColor(imageTintColor)
    , m_shouldUseTemplate(shouldUseTemplate)
{
    setObjectName(QStringLiteral("backgroundedImageView"));
    m_imageView = new ImageView(this);
    // The picture is rendered at the size rounded up, at the device pixel ratio, so 20.5 × 20.5
    // points are drawn as 21 × 21.
    m_imageView->setImage(
        ImageAssets::image(imageName, QSize(qCeil(imageWidth), qCeil(imageHeight)), devicePixelRatioF()));
    m_imageView->setContentMode(ImageView::ContentMode::aspectFit);
    // Only a template picture gets the tint; any other receives a default, invalid QColor.
    m_imageView->setTintColor(shouldUseTemplate ? imageTintColor : QColor());
    // The whole area takes the tap, the picture included.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *layout = new AnchorLayout(this);
    layout->pin(m_imageView)
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::parent().centerY)
        .width(imageWidth)
        .height(imageHeight);
}

void BackgroundedImageView::didTapAction()
{
    if (m_actionClosure) {
        m_actionClosure();
    }
}

QSize BackgroundedImageView::sizeHint() const
{
    // Rounded up like the rendered image, so a width of 20.5 asks for 21.
    return {qCeil(m_imageWidth), qCeil(m_imageHeight)};
}

void BackgroundedImageView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press makes Qt deliver the matching release to this widget; presses of
    // other buttons are ignored and pass to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void BackgroundedImageView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget cancels the tap, as dragging off a button does.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        didTapAction();
    }
}
