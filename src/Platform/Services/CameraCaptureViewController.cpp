/*
 * Shows a full-screen camera. loadView builds the viewfinder, a label for an unavailable camera,
 * the shutter and Cancel, then wires a capture session that sends the default camera's frames to
 * the viewfinder and its stills to the answer. The camera runs only between viewDidAppear and
 * viewWillDisappear. updateShutter decides again whether the shutter is on each time the camera's
 * activity, the capture's readiness or a capture error changes, and keeps it off while the label
 * shows. A picture and Cancel both go through closeWithAnswer, so the answer comes after the
 * screen closes.
 */
#include "CameraCaptureViewController.h"

#include "MediaScreenControls.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The bar below the viewfinder, the shutter in its middle and Cancel at its side, as
// the phone's camera has them.
constexpr qreal barHeight = 128;
constexpr qreal shutterSide = 72;
constexpr qreal shutterRing = 4;
constexpr qreal shutterGap = 4; // between the ring and the disc inside it
constexpr qreal cancelInset = 20;

// The shutter: a white ring around a white disc, drawn at twice the point size so it
// stays sharp on a dense screen.
QImage shutterImage(const QColor &color)
{
    // Two device pixels per point: the 72-point shutter becomes a 144-pixel image, and the device
    // pixel ratio makes it draw at 72 points again.
    constexpr qreal density = 2.0;
    QImage image(QSize(int(shutterSide * density), int(shutterSide * density)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, shutterRing));
    // A pen is centred on its path, so the ring is inset by half its width (2 points) to keep the
    // whole 4-point stroke inside the 72-point square.
    const QRectF ring = QRectF(0, 0, shutterSide, shutterSide)
                            .adjusted(shutterRing / 2, shutterRing / 2, -shutterRing / 2, -shutterRing / 2);
    painter.drawEllipse(ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The disc starts 8 points in, the 4-point ring plus the 4-point gap, which leaves a 56-point
    // disc.
    const qreal inset = shutterRing + shutterGap;
    painter.drawEllipse(QRectF(0, 0, shutterSide, shutterSide).adjusted(inset, inset, -inset, -inset));
    return image;
}

// The live picture, filling the view (cut at the sides that stick out), as a phone's
// viewfinder shows it. A frame is turned into a bitmap only when it is painted.
class ViewfinderView : public QWidget
{
public:
    using QWidget::QWidget;

    void setFrame(const QVideoFrame &frame)
    {
        // Only the frame is kept here; turning it into an image waits for paintEvent, so frames
        // that are replaced before a paint are never converted.
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background goes down first, so the view is filled before the first frame and
        // whenever a frame cannot be converted.
        painter.fillRect(rect(), CameraCaptureViewController::look().background);
        if (!m_frame.isValid()) {
            return;
        }
        const QImage picture = m_frame.toImage();
        if (picture.isNull()) {
            return;
        }
        // Expanding covers the whole view: a 640×480 frame in a 300×400 view scales to about
        // 533×400 and is centred, so about 117 points are cut from each side.
        const QSizeF filled = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2),
                            filled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    }

private:
    QVideoFrame m_frame;
};

} // namespace

// The base class is given a fallback that answers nullopt; the answer itself is also kept for the
// picture and Cancel paths.
CameraCaptureViewController::CameraCaptureViewController(Texts texts, Answer answer)
    : AnsweringViewController([answer] { answer(std::nullopt); })
    , m_texts(std::move(texts))
    , m_answer(std::move(answer))
{
    setModalPresentationStyle(PresentationStyle::fullScreen);
}

CameraCaptureViewController::~CameraCaptureViewController() = default;

CameraCaptureViewController::Look &CameraCaptureViewController::look()
{
    // One Look for every instance; loadView reads it when it builds a screen, and the viewfinder
    // reads it at every paint.
    static Look shared;
    return shared;
}

QWidget *CameraCaptureViewController::loadView()
{
    const Look &look = this->look();
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("cameraCapture"));
    ViewPalette::setBackgroundColor(view, look.background);

    auto *viewfinder = new ViewfinderView(view);
    viewfinder->setObjectName(QStringLiteral("cameraViewfinder"));

    // The label is built before the camera check because showUnavailable shows it and
    // updateShutter reads its visibility.
    m_unavailableLabel = new QLabel(m_texts.unavailable, view);
    m_unavailableLabel->setObjectName(QStringLiteral("cameraUnavailable"));
    m_unavailableLabel->setAlignment(Qt::AlignCenter);
    m_unavailableLabel->setWordWrap(true);
    ViewPalette::setColor(m_unavailableLabel, QPalette::WindowText, look.text);
    m_unavailableLabel->setFont(MediaScreenControls::textFont(view));
    m_unavailableLabel->hide();

    Button *cancel = MediaScreenControls::textButton(view, QStringLiteral("cameraCancelButton"),
                                                     m_texts.cancel, look.text, [this] { this->cancel(); });

    m_shutterButton = new Button(view);
    m_shutterButton->setObjectName(QStringLiteral("cameraShutterButton"));
    m_shutterButton->setImage(shutterImage(look.shutter));
    m_shutterButton->setAction([this] { capture(); });
    // The shutter stays off until updateShutter finds the camera active and the capture ready.
    m_shutterButton->setEnabled(false);

    auto *layout = new AnchorLayout(view);
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    layout->pin(viewfinder)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::safeArea().bottom - barHeight);
    layout->pin(m_unavailableLabel)
        .leading(Anchor::parent().leading + cancelInset)
        .trailing(Anchor::parent().trailing - cancelInset)
        .centerY(Anchor::of(viewfinder).centerY);
    layout->pin(m_shutterButton)
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::safeArea().bottom - barHeight / 2)
        .width(shutterSide)
        .height(shutterSide);
    layout->pin(cancel)
        .leading(Anchor::parent().leading + cancelInset)
        .centerY(Anchor::of(m_shutterButton).centerY);

    // Without a default camera no capture objects are made: m_camera stays null, so canCapture is
    // false and viewDidAppear starts nothing.
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        showUnavailable();
        return view;
    }
    // All four are children of the controller and go with it; the QPointer members become null if
    // any of them is deleted earlier.
    m_session = new QMediaCaptureSession(this);
    m_camera = new QCamera(device, this);
    m_imageCapture = new QImageCapture(this);
    m_videoSink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_imageCapture);
    m_session->setVideoSink(m_videoSink);
    connect(m_videoSink, &QVideoSink::videoFrameChanged, viewfinder, &ViewfinderView::setFrame);
    // Any real camera error stops the camera, shows the label and turns the shutter off for good.
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error != QCamera::NoError) {
            showUnavailable();
        }
    });
    // canCapture depends on both the camera's activity and the capture's readiness, so a change in
    // either decides the shutter again.
    connect(m_camera, &QCamera::activeChanged, this, &CameraCaptureViewController::updateShutter);
    connect(m_imageCapture, &QImageCapture::readyForCaptureChanged, this,
            &CameraCaptureViewController::updateShutter);
    connect(m_imageCapture, &QImageCapture::imageCaptured, this, [this](int, const QImage &picture) {
        // The closure holds its own copies of the answer and the picture rather than this, so it
        // can still run after the controller is gone.
        closeWithAnswer([answer = m_answer, picture] { answer(picture); });
    });
    // A failed shot leaves the camera running for another try.
    connect(m_imageCapture, &QImageCapture::errorOccurred, this, &CameraCaptureViewController::updateShutter);
    return view;
}

void CameraCaptureViewController::viewDidAppear(bool animated)
{
    AnsweringViewController::viewDidAppear(animated);
    // A screen that appears while it is already closing does not start the camera again.
    if (m_camera && !isClosing()) {
        m_camera->start();
    }
}

void CameraCaptureViewController::viewWillDisappear(bool animated)
{
    AnsweringViewController::viewWillDisappear(animated);
    // The camera is stopped whenever the screen leaves, and viewDidAppear starts it again if the
    // screen comes back.
    if (m_camera) {
        m_camera->stop();
    }
}

bool CameraCaptureViewController::canCapture() const
{
    // The QPointer checks cover the case with no camera, and the isClosing check blocks a second
    // shot once an answer is on its way.
    return m_camera && m_camera->isActive() && m_imageCapture && m_imageCapture->isReadyForCapture() &&
           !isClosing();
}

void CameraCaptureViewController::capture()
{
    if (canCapture()) {
        m_imageCapture->capture();
        // The capture's readiness can change as soon as it starts, so the shutter is decided again
        // at once rather than waiting for the signal.
        updateShutter();
    }
}

bool CameraCaptureViewController::goBack()
{
    // Escape or back always cancels and reports the event as handled.
    cancel();
    return true;
}

void CameraCaptureViewController::cancel()
{
    closeWithAnswer([answer = m_answer] { answer(std::nullopt); });
}

void CameraCaptureViewController::showUnavailable()
{
    // Stopping the camera ends the frames and readiness changes; the shown label keeps the shutter
    // off afterwards.
    if (m_camera) {
        m_camera->stop();
    }
    m_unavailableLabel->show();
    updateShutter();
}

void CameraCaptureViewController::updateShutter()
{
    // The button is null before loadView. The label check keeps the shutter off once the camera is
    // unavailable, even if canCapture would allow a shot.
    if (m_shutterButton) {
        m_shutterButton->setEnabled(canCapture() && m_unavailableLabel->isHidden());
    }
}
