/*
 * Loads a Lottie animation from the app's resources or a path and shows one frame of it at the
 * widget's size. loadNamed and loadFile lead to loadData. Before rlottie sees a file it must pass
 * a size cap, a JSON parse and objection()'s checks of the canvas, frame count, frame rate and
 * asset references, and rlottie must then report at least one frame. Any refusal goes through
 * refuse(), which logs a warning. play() drives setProgress() through the shared Animator.
 * paintEvent() draws frameImage(), which is re-rendered only when the frame number or the pixel
 * size changes.
 */
#include "LottieView.h"

#include "Platform/UI/Animation/Animator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <rlottie.h>

namespace {

Q_LOGGING_CATEGORY(lottieLog, "vesk.lottie")

// Why the file's top-level description is not acceptable, or empty when it is. The
// player itself is trusted with the shapes, not with the sizes it would allocate for.
QString objection(const QJsonObject &root)
{
    // A missing or non-numeric "w", "h", "fr", "op" or "ip" reads as 0, so it fails the range
    // checks below. For example, "ip" 0 and "op" 60 give 60 frames.
    const double width = root.value(QLatin1String("w")).toDouble();
    const double height = root.value(QLatin1String("h")).toDouble();
    const double rate = root.value(QLatin1String("fr")).toDouble();
    const double frames =
        root.value(QLatin1String("op")).toDouble() - root.value(QLatin1String("ip")).toDouble();
    if (!root.value(QLatin1String("layers")).isArray()) {
        return QStringLiteral("it has no layers, so it is no Lottie animation");
    }
    // Written as a negated range so that any value outside 1 to maximumSide fails, whichever bound
    // it breaks.
    if (!(width >= 1 && width <= LottieView::maximumSide && height >= 1 &&
          height <= LottieView::maximumSide)) {
        return QStringLiteral("its canvas of %1 × %2 is outside 1 to %3 points")
            .arg(width)
            .arg(height)
            .arg(LottieView::maximumSide);
    }
    if (!(frames >= 1 && frames <= LottieView::maximumFrames)) {
        return QStringLiteral("its %1 frames are outside 1 to %2").arg(frames).arg(LottieView::maximumFrames);
    }
    if (!(rate > 0 && rate <= LottieView::maximumFrameRate)) {
        return QStringLiteral("its frame rate of %1 is outside 0 to %2")
            .arg(rate)
            .arg(LottieView::maximumFrameRate);
    }
    // The player would read pictures named by an asset from the disk; the app's
    // animations carry theirs inside.
    for (const QJsonValue &asset : root.value(QLatin1String("assets")).toArray()) {
        // Only assets with an empty "p" or an inline "data:" URI are let through; any other value
        // would name a file for the player to open.
        const QString picture = asset.toObject().value(QLatin1String("p")).toString();
        if (!picture.isEmpty() && !picture.startsWith(QLatin1String("data:"))) {
            return QStringLiteral("it refers to the picture file %1").arg(picture);
        }
    }
    return {};
}

} // namespace

LottieView::LottieView(QWidget *parent)
    : QWidget(parent)
{}

LottieView::LottieView(const QString &name, QWidget *parent)
    : LottieView(parent)
{
    loadNamed(name);
}

LottieView::~LottieView() = default;

bool LottieView::loadNamed(const QString &name)
{
    return loadFile(QStringLiteral(":/animations/%1.json").arg(name));
}

bool LottieView::loadFile(const QString &path)
{
    // Clearing first means any refusal below leaves the view empty rather than showing the
    // previous animation.
    clear();
    QFile file(path);
    if (!file.exists()) {
        return refuse(path, QStringLiteral("there is no such file"));
    }
    if (file.size() > maximumFileBytes) {
        return refuse(path,
                      QStringLiteral("its %1 bytes are more than %2").arg(file.size()).arg(maximumFileBytes));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(path, file.errorString());
    }
    // The size on disk may change between the look and the read.
    const QByteArray json = file.read(maximumFileBytes + 1);
    if (json.size() > maximumFileBytes) {
        return refuse(path, QStringLiteral("it is more than %1 bytes").arg(maximumFileBytes));
    }
    return loadData(json, path);
}

bool LottieView::loadData(const QByteArray &json, const QString &source)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return refuse(
            source,
            QStringLiteral("it is no valid JSON (%1 at %2)").arg(error.errorString()).arg(error.offset));
    }
    if (!document.isObject()) {
        return refuse(source, QStringLiteral("it is no Lottie animation"));
    }
    // objection() returns an empty string when it accepts the file, so any text it returns is the
    // reason for refusal.
    if (const QString reason = objection(document.object()); !reason.isEmpty()) {
        return refuse(source, reason);
    }
    // No caching by the player: the view owns its one copy.
    std::unique_ptr<rlottie::Animation> animation =
        rlottie::Animation::loadFromData(json.toStdString(), source.toStdString(), std::string(), false);
    // rlottie returns null when it cannot build an animation from the data.
    if (!animation) {
        return refuse(source, QStringLiteral("the player cannot read it"));
    }
    size_t width = 0;
    size_t height = 0;
    animation->size(width, height);
    // The player's own reading is checked as well, because duration() divides by frameRate() and
    // renders assume at least one frame.
    if (width == 0 || height == 0 || animation->totalFrame() == 0 || animation->frameRate() <= 0.0) {
        return refuse(source, QStringLiteral("the player finds no frames in it"));
    }
    // The old animation was already dropped by clear(), so this is the only owner.
    m_animation = std::move(animation);
    updateGeometry();
    update();
    return true;
}

bool LottieView::refuse(const QString &source, const QString &reason)
{
    qCWarning(lottieLog).noquote() << "Refused the animation" << source << "because" << reason;
    return false;
}

void LottieView::clear()
{
    // Stops any run first, so it cannot call setProgress() or emit finished() for an animation
    // that is gone.
    pause();
    m_animation.reset();
    m_progress = 0.0;
    m_frame = {};
    // -1 matches no frame, so the next frameImage() renders afresh.
    m_frameNumber = -1;
    updateGeometry();
    update();
}

void LottieView::play()
{
    if (!m_animation) {
        return;
    }
    // Cancels any earlier run and restarts from the first frame, even while already playing.
    pause();
    setProgress(0.0);
    m_playing = true;
    Animator::Spec spec;
    spec.duration = duration();
    spec.curve = TimingCurve::linear();
    // The returned run id is kept in m_run so that pause() can cancel it. Progress goes linearly
    // from 0 to 1 over duration() seconds.
    m_run = Animator::shared().animate(
        spec, this, [this](qreal progress) { setProgress(progress); },
        [this](bool finished) {
            // A paused run ends unfinished; pause() has seen to it.
            if (finished) {
                m_playing = false;
                emit this->finished();
            }
        });
}

void LottieView::pause()
{
    if (!m_playing) {
        return;
    }
    m_playing = false;
    // Clearing m_playing before the cancel matters: the finish callback then sees an unfinished
    // run and emits nothing.
    Animator::shared().cancel(m_run);
}

void LottieView::setProgress(qreal progress)
{
    // Clamped so that frameAtPos() only ever sees a position between the first and last frame.
    m_progress = std::clamp<qreal>(progress, 0.0, 1.0);
    update();
}

int LottieView::currentFrame() const
{
    // The player maps the 0–1 position to a frame number, truncated to int.
    return m_animation ? int(m_animation->frameAtPos(m_progress)) : 0;
}

int LottieView::totalFrames() const
{
    return m_animation ? int(m_animation->totalFrame()) : 0;
}

// For example, 60 frames at 30 fps gives 2.0 seconds.
double LottieView::duration() const
{
    // The file's own length; the player's duration() leaves out the last frame.
    return m_animation ? double(m_animation->totalFrame()) / m_animation->frameRate() : 0.0;
}

QSize LottieView::animationSize() const
{
    if (!m_animation) {
        return {};
    }
    size_t width = 0;
    size_t height = 0;
    m_animation->size(width, height);
    return QSize(int(width), int(height));
}

QImage LottieView::frameImage() const
{
    if (!m_animation || size().isEmpty()) {
        return {};
    }
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels so it stays sharp: a 100 × 50 view at ratio 2 renders 200 × 100.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const int frame = currentFrame();
    // Progress steps that stay on the same frame, or repaints at the same size, reuse the cached
    // image.
    if (m_frame.size() != pixels || m_frameNumber != frame) {
        m_frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_frame.fill(Qt::transparent);
        // The image's bytesPerLine is passed as the stride, since rows may be padded.
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_frame.bits()), size_t(pixels.width()),
                                 size_t(pixels.height()), size_t(m_frame.bytesPerLine()));
        m_animation->renderSync(size_t(frame), surface);
        // With the ratio set, drawImage() below covers the view's logical size.
        m_frame.setDevicePixelRatio(ratio);
        m_frameNumber = frame;
    }
    return m_frame;
}

QSize LottieView::sizeHint() const
{
    // Before anything is loaded, the widget's default hint applies.
    return m_animation ? animationSize() : QWidget::sizeHint();
}

void LottieView::paintEvent(QPaintEvent *)
{
    const QImage frame = frameImage();
    if (!frame.isNull()) {
        QPainter(this).drawImage(QPoint(0, 0), frame);
    }
}
