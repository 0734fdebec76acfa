/*
 * Builds the scenes for reading text from a photo by swapping in the platform's camera services. A
 * camera access object answers with a fixed status, and a camera picker returns a painted photo of
 * a note; both answer through the event loop, after the call returns. waitFor handles events and
 * waits for the worker pool until a condition holds or 30 seconds pass. openCropOnTheNote chains
 * these into the crop screen. dragCorner sends a press, a move and a release, scaled from photo
 * pixels to the view.
 */
#include "TextScanScenes.h"

#include "GenerateScenes.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/CameraAccess.h"
#include "Platform/Services/CameraCaptureViewController.h"
#include "Platform/Services/CameraPicker.h"
#include "Platform/Services/ImageCropViewController.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

// The camera's answer, fixed for the shot whatever the machine has.
class FixedCameraAccess : public CameraAccess
{
public:
    explicit FixedCameraAccess(Status status)
        : m_status(status)
    {}

    void requestAccess(QObject *context, Answer answer) override
    {
        // Queued, so the answer comes through the event loop after requestAccess returns, not
        // while the caller is still inside its request. Qt drops the call if context is destroyed
        // first.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer), status = m_status] { answer(status); },
            Qt::QueuedConnection);
    }

private:
    Status m_status;
};

// The note's paper, in the photo's pixels.
const QRect notePaper(120, 260, 960, 1080);

// A photo of a note on a table: three lines in the app's font.
QImage notePhoto()
{
    // The photo is 1200 by 1600 pixels; the scan-crop scene drags from exactly these corners.
    QImage photo(1200, 1600, QImage::Format_RGB32);
    photo.fill(QColor(70, 54, 42));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(notePaper, QColor(240, 236, 226));
    painter.setPen(QColor(34, 34, 40));
    painter.setFont(Fonts::font(u"ApercuPro-Regular"_s, 64));
    const QStringList lines{u"Misty harbour"_s, u"at dawn, fishing boats"_s, u"and soft golden light"_s};
    for (int i = 0; i < lines.size(); ++i) {
        // Baselines are 160 pixels apart from y 560: 560, 720 and 880, all inside the paper, which
        // spans y 260 to 1340 and starts at x 120.
        painter.drawText(200, 560 + 160 * i, lines.at(i));
    }
    return photo;
}

// The camera "takes" the note.
class NotePhotoCamera : public CameraPicker
{
public:
    void present(ViewController &presenter, const Texts &, Completion completion) override
    {
        QMetaObject::invokeMethod(
            &presenter, [completion = std::move(completion)] { completion(notePhoto()); },
            Qt::QueuedConnection);
    }
};

// Lets answers, workers and their results come in until `done` holds (or a while passes).
void waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events, then waits up to 20 ms for the worker pool, so both queued answers
    // and worker results come in. After 30000 ms it stops and returns without telling the caller.
    while (!done() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents();
        workerPool()->waitForDone(20);
    }
    // One last pass handles events posted by the work that finished last.
    QCoreApplication::processEvents();
}

ImageCropViewController *openCropOnTheNote(GenerateViewController *screen)
{
    // Access is granted, so openCamera goes on to the picker; the permission-alert scene shares a
    // denied status instead.
    CameraAccess::setShared(std::make_unique<FixedCameraAccess>(CameraAccess::Status::granted));
    CameraPicker::setShared(std::make_unique<NotePhotoCamera>());
    screen->openCamera();
    // The crop screen appears only after two queued answers (access, then photo), so it has to be
    // waited for, not read at once.
    waitFor([screen] { return qobject_cast<ImageCropViewController *>(screen->presentedViewController()); });
    auto *crop = qobject_cast<ImageCropViewController *>(screen->presentedViewController());
    workerPool()->waitForDone(); // its preview
    QCoreApplication::processEvents();
    return crop;
}

// Drags a corner of the crop rectangle from one pixel of the photo to another.
void dragCorner(CropAreaView *area, QPointF from, QPointF to)
{
    const QRectF frame = area->pictureFrame();
    // The photo is drawn scaled inside pictureFrame. With the 1200-pixel photo in a 300-wide frame
    // the scale is 0.25, and photo point (120, 260) lands 30, 65 from the frame's top left.
    const qreal scale = frame.width() / area->pictureSize().width();
    const QPointF start = frame.topLeft() + from * scale;
    const QPointF end = frame.topLeft() + to * scale;
    for (const auto &[type, at] :
         {std::pair(QEvent::MouseButtonPress, start), std::pair(QEvent::MouseMove, end),
          std::pair(QEvent::MouseButtonRelease, end)}) {
        // Press and move keep the left button held, and the release holds none. The changed button
        // is left for press and release, and none for the move.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, area->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &event);
    }
}

} // namespace

QList<ScreenshotScene> textScanScenes()
{
    return {
        {u"scan-source-sheet"_s,
         [](Window &window) { showGenerate(window, u"A quiet harbour town"_s)->showScanSourceSheet(); }},
        {u"scan-permission-alert"_s,
         [](Window &window) {
             GenerateViewController *screen = showGenerate(window);
             // Access is denied, and the scene then waits until the screen presents something,
             // which is what the shot pictures.
             CameraAccess::setShared(std::make_unique<FixedCameraAccess>(CameraAccess::Status::denied));
             screen->openCamera();
             waitFor([screen] { return screen->presentedViewController() != nullptr; });
         }},
        {u"scan-camera-unavailable"_s,
         [](Window &window) {
             showGenerate(window)->present(
                 new CameraCaptureViewController(
                     {localizedString(u"Cancel"_s), localizedString(u"scanText.noCamera"_s)}, [](auto) {}),
                 false);
         }},
        {u"scan-crop"_s,
         [](Window &window) {
             // The top-left corner starts at photo (0, 0) and the bottom-right at (1200, 1600),
             // the photo's own corners; both are moved to the paper's corners.
             CropAreaView *area = openCropOnTheNote(showGenerate(window))->cropArea();
             // The rectangle taken in to the paper, as the user would.
             dragCorner(area, QPointF(0, 0), notePaper.topLeft());
             dragCorner(area, QPointF(1200, 1600), notePaper.bottomRight());
         }},
        {u"scan-prompt-after"_s,
         [](Window &window) {
             GenerateViewController *screen = showGenerate(window, u"An old lighthouse"_s);
             // The prompt as it is before the scan, so the wait below can tell when the read text
             // has changed it.
             const QString before = screen->promptInputView()->inputData().userInput;
             openCropOnTheNote(screen)->done();
             // The real recognizer reads the note.
             waitFor([screen, before] { return screen->promptInputView()->inputData().userInput != before; });
         }},
    };
}
