/*
 * Stands in for the phone's keyboard with a bar along the bottom of its parent. rise() marks it
 * risen, installs an event filter on the parent only once, then places and shows it. place() sizes
 * it to the parent's width and to the bar height plus the Window's bottom safe-area inset, and
 * announces willShow. While risen, each parent resize places it again. fall() and a destructor
 * running while risen both announce willHide with the bar's rect moved below itself.
 */
#include "DoneBar.h"

#include "KeyboardNotifications.h"
#include "Platform/UI/Window/Window.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// The item keeps the toolbar's side margin and a tap target wider than its text.
constexpr int sideMargin = 16;
constexpr int tapPadding = 8;

} // namespace

DoneBar::DoneBar(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    setObjectName(QStringLiteral("doneBar"));
    setFocusPolicy(Qt::NoFocus);
    m_titleFont.setBold(true);
    hide();
}

DoneBar::~DoneBar()
{
    if (m_risen) {
        // Told once this bar's owners are gone too: one of them may be listening.
        const QRect gone = geometry().translated(0, height());
        // Queued on the notifications object, so the signal goes out after this destruction ends.
        // The lambda keeps only the rect, since the bar is gone by then.
        QMetaObject::invokeMethod(
            &KeyboardNotifications::shared(),
            [gone] {
                emit KeyboardNotifications::shared().willHide({gone, animationDuration});
            },
            Qt::QueuedConnection);
    }
}

void DoneBar::rise()
{
    QWidget *host = parentWidget();
    if (!host) {
        return;
    }
    // The flag keeps one filter on the parent however often rise() is called.
    if (!m_risen) {
        m_risen = true;
        host->installEventFilter(this);
    }
    place();
    // The bar is raised above its siblings so the content it covers does not draw over it.
    raise();
    show();
}

void DoneBar::fall()
{
    if (!m_risen) {
        return;
    }
    m_risen = false;
    if (QWidget *host = parentWidget()) {
        host->removeEventFilter(this);
    }
    hide();
    // It leaves downwards, below the window's edge, as the keyboard does.
    emit KeyboardNotifications::shared().willHide({geometry().translated(0, height()), animationDuration});
}

void DoneBar::place()
{
    QWidget *host = parentWidget();
    const auto *phoneWindow = qobject_cast<const Window *>(host);
    // Only a Window parent gives a safe-area inset; any other parent gives 0.
    setBottomInset(phoneWindow ? phoneWindow->safeAreaInsets().bottom() : 0);
    const int height = preferredHeight();
    // In a 400x800 parent with an inset of 34, the height is 84 and the geometry is (0, 716, 400,
    // 84).
    setGeometry(0, host->height() - height, host->width(), height);
    emit KeyboardNotifications::shared().willShow({geometry(), animationDuration});
}

bool DoneBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's resizes matter, and only while risen. The base result is returned, so the
    // resize still reaches the parent.
    if (m_risen && watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void DoneBar::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void DoneBar::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void DoneBar::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    update();
}

void DoneBar::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void DoneBar::setSeparatorColor(const QColor &color)
{
    m_separator = color;
    update();
}

void DoneBar::setBottomInset(int inset)
{
    m_bottomInset = inset;
    update();
}

QRect DoneBar::titleRect() const
{
    // The tap target is the text's advance plus padding on both sides: a 40-wide title gives 56.
    const int width = QFontMetrics(m_titleFont).horizontalAdvance(m_title) + 2 * tapPadding;
    // The text ends sideMargin from the trailing edge, and the target reaches tapPadding past it.
    // At width 400 and item width 56, x is 400 - 16 + 8 - 56 = 336. The height is barHeight, so
    // the bottom inset is left out.
    const QRect logical(this->width() - sideMargin + tapPadding - width, 0, width, barHeight);
    // In a right-to-left layout visualRect mirrors the rect to the left end.
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

void DoneBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.fillRect(QRect(0, 0, width(), 1), m_separator);
    painter.setFont(m_titleFont);
    painter.setPen(m_titleColor);
    painter.drawText(titleRect(), Qt::AlignCenter, m_title);
}

void DoneBar::mousePressEvent(QMouseEvent *event)
{
    // The bar answers the whole press itself; nothing behind it sees the tap.
    event->accept();
}

void DoneBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the item emits. The press was accepted, so this bar
    // receives the release.
    if (event->button() == Qt::LeftButton && titleRect().contains(event->position().toPoint())) {
        emit doneTapped();
    }
}
