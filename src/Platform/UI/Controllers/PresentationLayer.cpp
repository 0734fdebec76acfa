#include "PresentationLayer.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/ShownFrame.h"
#include "Platform/UI/Window/Window.h"
#include "ViewController.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The sheet's top corners, and its gap below the status bar.
constexpr int sheetCornerRadius = 10;
constexpr int sheetTopGap = 10;
// A sheet on a tablet is a centred card at most this wide.
constexpr int tabletSheetWidth = 704;
constexpr double presentSeconds = 0.35;

} // namespace

PresentationLayer::PresentationLayer(Window *window, ViewController *presented, PresentationStyle style)
    : QWidget(window)
    , m_presented(presented)
    , m_style(style)
    , m_container(new QWidget(this))
{
    setObjectName(QStringLiteral("presentationLayer"));
    setGeometry(window->rect());
    QWidget *view = presented->view();
    view->setParent(m_container);
    view->show();
    m_container->setGeometry(restingGeometry());
    view->setGeometry(m_container->rect());
    if (style == PresentationStyle::sheet) {
        attachTo(m_container);
    }
    if (style == PresentationStyle::fullScreen) {
        // A full-screen screen hides what it slides over. On the window's background its
        // container is opaque: each frame of a slide then shifts what the window already
        // shows, and only the strip that comes into sight is painted.
        ViewPalette::setBackgroundColor(m_container, window->palette().color(QPalette::Window));
        // Until the screen is in, the layer shows the window's frame of this moment above
        // it: opaque from its first frame, the layer has Qt paint neither the screens
        // beneath it nor, as it appears, the whole window again. (Changes beneath that
        // were not painted yet show once the screen goes.)
        m_beneath = shownFrame(window);
        setAttribute(Qt::WA_OpaquePaintEvent, !m_beneath.isNull());
    }
    show();
    raise();
}

QRect PresentationLayer::restingGeometry() const
{
    if (m_style != PresentationStyle::sheet) {
        return rect();
    }
    const auto *window = qobject_cast<const Window *>(parentWidget());
    const int top = (window ? window->safeAreaInsets().top() : 0) + sheetTopGap;
    const bool tablet = window && window->profile().kind == DeviceProfile::Kind::tablet;
    const int width = tablet ? std::min(tabletSheetWidth, this->width()) : this->width();
    return QRect((this->width() - width) / 2, top, width, height() - top);
}

void PresentationLayer::setOffset(int offset)
{
    m_offset = offset;
    const QRect resting = restingGeometry();
    m_container->setGeometry(resting.translated(0, offset));
    if (m_style == PresentationStyle::sheet) {
        const double shown = 1.0 - std::clamp(double(offset) / std::max(1, resting.height()), 0.0, 1.0);
        m_backdrop = backdropAlpha * shown;
        QPainterPath corners;
        corners.addRoundedRect(QRectF(m_container->rect()).adjusted(0, 0, 0, sheetCornerRadius),
                               sheetCornerRadius, sheetCornerRadius);
        m_container->setMask(QRegion(corners.toFillPolygon().toPolygon()));
        update();
    }
}

void PresentationLayer::animateIn(bool animated, std::function<void()> done)
{
    if (m_style == PresentationStyle::custom) {
        setOffset(0);
        customTransition(true, animated, std::move(done));
        return;
    }
    const int start = restingGeometry().height() + restingGeometry().top();
    setOffset(start);
    Animator::Spec spec;
    spec.duration = animated ? presentSeconds : 0.0;
    spec.curve = TimingCurve::easeOut();
    Animator::shared().animate(
        spec, this, [this, start](qreal progress) { setOffset(int(start * (1.0 - progress))); },
        [this, done = std::move(done)](bool) {
            // At rest a full-screen screen covers the whole window: painting it, Qt need not
            // paint the screens beneath it again (as it would under a layer it cannot see
            // through), which it otherwise does for every change on the page.
            m_beneath = QImage();
            setAttribute(Qt::WA_OpaquePaintEvent, m_style == PresentationStyle::fullScreen && m_offset == 0);
            done();
        });
}

void PresentationLayer::animateOut(bool animated, std::function<void()> done)
{
    if (m_style == PresentationStyle::custom) {
        customTransition(false, animated, std::move(done));
        return;
    }
    // What lies beneath comes into sight again, as it is now.
    m_beneath = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const int from = m_offset;
    const int to = restingGeometry().height() + restingGeometry().top();
    Animator::Spec spec;
    spec.duration = animated ? presentSeconds : 0.0;
    spec.curve = TimingCurve::easeIn();
    Animator::shared().animate(
        spec, this, [this, from, to](qreal progress) { setOffset(int(from + (to - from) * progress)); },
        [done = std::move(done)](bool) { done(); });
}

void PresentationLayer::customTransition(bool presenting, bool animated, std::function<void()> done)
{
    if (m_presented) {
        m_presented->animateCustomTransition(presenting, animated, std::move(done));
    } else {
        done();
    }
}

void PresentationLayer::paintEvent(QPaintEvent *event)
{
    if (!m_beneath.isNull()) {
        const QRect above = QRect(0, 0, width(), m_container->y()) & event->rect();
        QPainter(this).drawImage(QRectF(above), m_beneath, pixelsShowing(m_beneath, above));
        return;
    }
    if (m_backdrop > 0.0) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, int(255 * m_backdrop)));
    }
}

void PresentationLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setOffset(m_offset);
    if (m_presented && m_presented->isViewLoaded()) {
        m_presented->view()->setGeometry(m_container->rect());
    }
}

void PresentationLayer::beginDrag(const QPointF &globalStart, quint64 timestamp)
{
    m_dragStartY = globalStart.y();
    m_dragStartOffset = m_offset;
    m_dragVelocity.begin(globalStart, timestamp);
}

void PresentationLayer::dragTo(const QPointF &globalPosition, quint64 timestamp)
{
    // Speeds come from the events' own times, so a replayed drag behaves the same.
    m_dragVelocity.add(globalPosition, timestamp);
    const int moved = qRound(globalPosition.y() - m_dragStartY) + m_dragStartOffset;
    // Upwards the sheet gives a little, as a rubber band.
    setOffset(moved >= 0 ? moved : moved / 10);
}

void PresentationLayer::endDrag(const QPointF &globalPosition, quint64 timestamp)
{
    dragTo(globalPosition, timestamp);
    const bool closes = m_offset > restingGeometry().height() * closingDragShare ||
                        m_dragVelocity.at(timestamp).y() > closingFlickSpeed;
    if (closes && m_presented) {
        m_presented->dismiss(true);
        return;
    }
    springBack();
}

void PresentationLayer::cancelDrag()
{
    springBack();
}

void PresentationLayer::springBack()
{
    const int from = m_offset;
    Animator::Spec spec;
    spec.duration = 0.4;
    spec.curve = TimingCurve::spring(0.8, 0.0);
    Animator::shared().animate(spec, this,
                               [this, from](qreal progress) { setOffset(int(from * (1.0 - progress))); });
}
