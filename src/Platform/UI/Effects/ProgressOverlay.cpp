/*
 * Shows one shared busy overlay: a rounded box with a turning ring and an optional wrapped status
 * line, centred over its parent. showStatus() creates or reparents the overlay recorded in shown()
 * and fades it in. dismiss() forgets it and fades it out, deleting it once the fade finishes. The
 * ring turns through back-to-back linear animations. It is painted directly until frames rendered
 * on a worker for the current look arrive. An optional backdrop image is copied under everything
 * and makes the widget paint opaquely.
 */
#include "ProgressOverlay.h"

#include "ParentFill.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Window/ShownFrame.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// A QPointer set to null when the overlay is deleted, so current() returns null after the
// deleteLater() in fadeOut().
QPointer<ProgressOverlay> &shown()
{
    static QPointer<ProgressOverlay> overlay;
    return overlay;
}

constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// Room around the ring's square for its antialiased edge.
constexpr int ringEdge = 2;

} // namespace

ProgressOverlay::ProgressOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progressOverlay"));
    // Lets clicks pass through to whatever lies below; the overlay only shows progress and does
    // not block input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    new ParentFill(this);
}

ProgressOverlay::Style &ProgressOverlay::style()
{
    // One style shared by all overlays. present() copies it, so a change takes effect at the next
    // showStatus().
    static Style style;
    return style;
}

ProgressOverlay *ProgressOverlay::current()
{
    return shown();
}

void ProgressOverlay::showStatus(QWidget *parent, const QString &status)
{
    ProgressOverlay *overlay = shown();
    if (!overlay) {
        overlay = new ProgressOverlay(parent);
        // The same overlay is reused, so a second showStatus() only changes the text and parent.
        shown() = overlay;
    } else if (overlay->parentWidget() != parent) {
        overlay->setParent(parent);
    }
    overlay->present(status);
}

void ProgressOverlay::dismiss()
{
    ProgressOverlay *overlay = shown();
    // Forgotten before fading, so a showStatus() during the fade builds a new overlay instead of
    // reviving one about to be deleted.
    shown() = nullptr;
    if (overlay) {
        overlay->fadeOut();
    }
}

void ProgressOverlay::present(const QString &status)
{
    m_style = style();
    m_status = status;
    m_textSize = measuredTextSize();
    raise();
    show();
    update();
    Animator::shared().cancel(m_fade);
    // Starts from the current opacity, so an overlay caught mid fade-out at 0.4 rises from 0.4 to
    // 1.
    const qreal from = m_opacity;
    Animator::Spec spec;
    spec.duration = fadeSeconds;
    spec.curve = TimingCurve::easeOut();
    m_fade = Animator::shared().animate(spec, this, [this, from](qreal progress) {
        m_opacity = from + (1.0 - from) * progress;
        update(boxRect());
    });
    // Only one turning chain runs at a time; a second present() keeps the existing one.
    if (!m_turning) {
        turn();
    }
}

void ProgressOverlay::fadeOut()
{
    setBackdrop({});
    // From now on it shows its box alone, so it shrinks to the box, in the turn in which
    // the window paints again all the overlay uncovers: when it goes at the end of the
    // fade, only the box's place is painted again, not the whole window once more.
    delete findChild<ParentFill *>(QString(), Qt::FindDirectChildrenOnly);
    // boxRect() is in the overlay's own coordinates; adding pos() places the shrunk overlay
    // exactly where its box was.
    setGeometry(boxRect().translated(pos()));
    Animator::shared().cancel(m_fade);
    const qreal from = m_opacity;
    Animator::Spec spec;
    spec.duration = fadeSeconds;
    spec.curve = TimingCurve::easeIn();
    m_fade = Animator::shared().animate(
        spec, this,
        [this, from](qreal progress) {
            m_opacity = from * (1.0 - progress);
            update(boxRect());
        },
        [this](bool finished) {
            if (finished) {
                hide();
                // Deleted only after a fade that finished; a fade cancelled by a new present()
                // keeps the overlay.
                deleteLater();
            }
        });
}

void ProgressOverlay::turn()
{
    // With animations made instant a turn would end as it starts, again and again:
    // the ring then stands still.
    if (Animator::shared().isInstant()) {
        m_turning = false;
        return;
    }
    m_turning = true;
    Animator::Spec spec;
    spec.duration = turnSeconds;
    spec.curve = TimingCurve::linear();
    Animator::shared().animate(
        spec, this,
        [this](qreal progress) {
            // Every step asks for frames, but prepareRingFrames() returns at once when the current
            // look is ready or already being rendered.
            m_angle = RingFrames::frameAngle(360.0 * progress);
            prepareRingFrames();
            update(ringRect());
        },
        [this](bool finished) {
            m_turning = false;
            // Each finished turn starts the next one; a cancelled turn ends the chain.
            if (finished) {
                turn();
            }
        });
}

int ProgressOverlay::ringDiameter() const
{
    // For example, radius 10 and thickness 3 give a diameter of 23: the stroke extends half its
    // thickness past the radius on each side.
    return 2 * m_style.ringRadius + m_style.ringThickness;
}

QSize ProgressOverlay::measuredTextSize() const
{
    if (m_status.isEmpty()) {
        return {};
    }
    // Measured at most maximumTextWidth wide, with wrapping, so long text grows downward.
    return QFontMetrics(m_style.textFont)
        .boundingRect(QRect(0, 0, maximumTextWidth, QWIDGETSIZE_MAX), textFlags, m_status)
        .size();
}

QPointF ProgressOverlay::ringCentre(const QRect &box) const
{
    return {box.left() + box.width() / 2.0, box.top() + padding + ringDiameter() / 2.0};
}

QRect ProgressOverlay::ringRect() const
{
    // For example, diameter 23 gives a 27-pixel square, leaving 2 pixels on each side for
    // antialiasing.
    const int side = ringDiameter() + 2 * ringEdge;
    QRectF ring(0, 0, side, side);
    ring.moveCenter(ringCentre(boxRect()));
    return ring.toAlignedRect();
}

RingFrames::Look ProgressOverlay::ringLook() const
{
    const QRect square = ringRect();
    return {m_style.ringRadius,
            m_style.ringThickness,
            m_style.ringColor,
            square.size(),
            ringCentre(boxRect()) - square.topLeft(),
            devicePixelRatioF()};
}

bool ProgressOverlay::paintsRingFrames() const
{
    return !m_ringFrames.isEmpty() && m_ringFrames.look() == ringLook();
}

void ProgressOverlay::prepareRingFrames()
{
    const RingFrames::Look look = ringLook();
    // This avoids starting a second worker for a look that is already rendered or pending.
    if (m_ringFrames.look() == look || m_ringFramesOnTheWay == look) {
        return;
    }
    m_ringFramesOnTheWay = look;
    runOnWorker(
        this, [look] { return RingFrames::render(look); },
        [this](RingFrames frames) {
            // The pending marker is cleared only for the look it names, so a newer request stays
            // pending.
            if (frames.look() == m_ringFramesOnTheWay) {
                m_ringFramesOnTheWay = {};
            }
            // Frames of a look the ring has left since are of no use.
            if (frames.look() == ringLook()) {
                m_ringFrames = std::move(frames);
                update(ringRect());
            }
        });
}

void ProgressOverlay::setBackdrop(const QImage &backdrop)
{
    m_backdrop = backdrop;
    updateOpaquePainting();
    update();
}

bool ProgressOverlay::paintsBackdrop() const
{
    return !m_backdrop.isNull() && m_backdrop.deviceIndependentSize().toSize() == size();
}

void ProgressOverlay::updateOpaquePainting()
{
    // Painting all of itself, the overlay spares the window everything under it.
    setAttribute(Qt::WA_OpaquePaintEvent, paintsBackdrop());
}

void ProgressOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOpaquePainting();
}

QRect ProgressOverlay::boxRect() const
{
    const QSize text = m_textSize;
    // The box fits the wider of the ring and the text, plus padding; spacing is added only when
    // there is text.
    const int width = std::max(ringDiameter(), text.width()) + 2 * padding;
    const int height = ringDiameter() + (text.isEmpty() ? 0 : spacing + text.height()) + 2 * padding;
    QRect box(0, 0, width, height);
    // Centred in the overlay. After fadeOut() shrinks the overlay to the box, the box fills it
    // exactly.
    box.moveCenter(rect().center());
    return box;
}

void ProgressOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (paintsBackdrop()) {
        // The backdrop stands for all that lies below: copied, not blended, even when its
        // picture has an alpha channel, as a frosted one has.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Only the damaged area is copied; pixelsShowing() gives the matching part of the
        // backdrop.
        painter.drawImage(QRectF(event->rect()), m_backdrop, pixelsShowing(m_backdrop, event->rect()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Opacity is set after the backdrop is drawn, so only the box, ring and text fade.
    painter.setOpacity(m_opacity);
    const QRect box = boxRect();
    if (m_style.backgroundColor.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_style.backgroundColor);
        painter.drawRoundedRect(box, cornerRadius, cornerRadius);
    }
    // Pre-rendered frames are used only when they match the ring's current size, position and
    // pixel ratio; otherwise the ring is painted directly.
    if (paintsRingFrames()) {
        painter.drawImage(ringRect().topLeft(), m_ringFrames.frameAt(m_angle));
    } else {
        RingFrames::paint(painter, ringCentre(box), ringLook(), m_angle);
    }

    const QRect text(box.left() + padding, box.top() + padding + ringDiameter() + spacing,
                     box.width() - 2 * padding, m_textSize.height());
    // Ring-only repaints skip the text when their area does not reach it.
    if (!m_status.isEmpty() && event->rect().intersects(text)) {
        painter.setPen(m_style.textColor);
        painter.setFont(m_style.textFont);
        painter.drawText(text, textFlags, m_status);
    }
}
