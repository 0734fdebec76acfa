/*
 * Draws a button's background, border, image and title itself and runs its action on click.
 * Setters store a value and request a repaint; those that change the size also call
 * updateGeometry, so layouts ask sizeHint again. The tinted image is made once in updateShownImage
 * whenever the image or tint changes, so painting only draws the cached copy. A click goes through
 * runAction, which plays haptic feedback behind a switch that every button shares and then runs
 * the action. event() passes each event on and then matches the press animation to the down state.
 */
#include "Button.h"

#include "Platform/UI/Images/ImageAssets.h"

#include <QPainter>
#include <QPointer>
#include <QtMath>

namespace {

// A function-local static, so every Button reads the one switch that setHapticsSwitch sets, and it
// is built on first use.
std::function<bool()> &hapticsSwitch()
{
    static std::function<bool()> hapticsOn;
    return hapticsOn;
}

} // namespace

Button::Button(QWidget *parent)
    : QAbstractButton(parent)
    , m_press(this)
{
    setFocusPolicy(Qt::NoFocus);
    // The action runs only from the clicked signal, so it runs after a completed click and not on
    // the press.
    connect(this, &QAbstractButton::clicked, this, &Button::runAction);
}

void Button::setTitle(const QString &title)
{
    m_title = title;
    // The title is also the accessible name, so assistive tools read what is shown.
    setAccessibleName(title);
    updateGeometry();
    update();
}

void Button::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void Button::setImage(const QImage &image)
{
    m_image = image;
    // The tint is made again for the new image. sizeHint measures m_image, not the tinted copy, so
    // the geometry changes with the image alone.
    updateShownImage();
    updateGeometry();
}

void Button::setTintColor(const QColor &color)
{
    m_tintColor = color;
    updateShownImage();
}

void Button::updateShownImage()
{
    // A null image is never tinted, and an invalid colour (the default) keeps the image's own
    // colours.
    m_shownImage =
        m_tintColor.isValid() && !m_image.isNull() ? ImageAssets::tinted(m_image, m_tintColor) : m_image;
    update();
}

void Button::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void Button::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void Button::setBorder(qreal width, const QColor &color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void Button::setContentInsets(const QMargins &insets)
{
    m_contentInsets = insets;
    updateGeometry();
    update();
}

void Button::setImageTitleSpacing(qreal spacing)
{
    m_imageTitleSpacing = spacing;
    updateGeometry();
    update();
}

qreal Button::spacingBetween(const QSizeF &image, const QString &title) const
{
    // With a 24x24 image, the title "OK" and a spacing of 6, this gives 6. With no title or an
    // empty image it gives 0, so a lone image or title has no stray gap and stays centred.
    return image.isEmpty() || title.isEmpty() ? 0.0 : m_imageTitleSpacing;
}

void Button::setAction(std::function<void()> action)
{
    m_action = std::move(action);
}

void Button::setHapticsSwitch(std::function<bool()> hapticsOn)
{
    hapticsSwitch() = std::move(hapticsOn);
}

void Button::runAction()
{
    if (!m_action) {
        return;
    }
    // A copy: the action may replace itself.
    const std::function<void()> action = m_action;
    // The switch is asked at every tap. An empty function counts as on.
    if (const std::function<bool()> &hapticsOn = hapticsSwitch(); !hapticsOn || hapticsOn()) {
        // The feedback plays before the action, so it is heard even when the action closes the
        // screen.
        Haptics::shared().play(m_hapticMode);
    }
    action();
}

void Button::setPressAnimated(bool animated)
{
    m_pressAnimated = animated;
    followDownState();
}

void Button::setDisabledAlpha(qreal alpha)
{
    m_disabledAlpha = alpha;
    update();
}

QSizeF Button::imageSize() const
{
    // deviceIndependentSize divides the pixel size by the image's device pixel ratio: a 48x48
    // image at ratio 2 measures 24x24.
    return m_image.isNull() ? QSizeF(0.0, 0.0) : m_image.deviceIndependentSize();
}

QSize Button::sizeHint() const
{
    const QSizeF image = imageSize();
    // The same fractional advance that painting uses: a rounded-down width would elide.
    // Tall enough for the title's ink (marks of a fallback font may reach past the line).
    const MeasuredLine::Shown &whole = m_wholeTitle.shown(m_title, font());
    const int titleWidth = m_title.isEmpty() ? 0 : qCeil(whole.width);
    const int titleHeight = m_title.isEmpty() ? 0 : qCeil(whole.ink.height());
    // Example: image 24x24, spacing 6, title 37.2 by 16.4, insets 8 on every side. Width is
    // ceil(30) + ceil(37.2) = 68, plus 16 = 84. Height is max(24, 17) = 24, plus 16 = 40.
    const QSize content(qCeil(image.width() + spacingBetween(image, m_title)) + titleWidth,
                        std::max(qCeil(image.height()), titleHeight));
    return content + QSize(m_contentInsets.left() + m_contentInsets.right(),
                           m_contentInsets.top() + m_contentInsets.bottom());
}

bool Button::event(QEvent *event)
{
    // The action may close the screen that holds this button.
    const QPointer<Button> alive(this);
    // The base handler updates isDown on presses and releases, so the press animation follows only
    // after it returns.
    const bool handled = QAbstractButton::event(event);
    // The QPointer is null when handling the event, such as a click's action, deleted the button,
    // and m_press must not be touched then.
    if (alive) {
        followDownState();
    }
    return handled;
}

void Button::followDownState()
{
    m_press.setPressed(m_pressAnimated && isDown());
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The opacity covers everything painted below, so a disabled button dims as a whole.
    painter.setOpacity(isEnabled() ? 1.0 : m_disabledAlpha);
    m_press.applyTo(painter);

    if (m_backgroundColor.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_backgroundColor);
        painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    }
    if (m_borderWidth > 0.0 && m_borderColor.alpha() > 0) {
        // A pen is centred on its path, so insetting by half the width keeps the stroke inside the
        // widget. Width 2 moves the rectangle in by 1 on each side and shrinks the radius by 1.
        const qreal half = m_borderWidth / 2.0;
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_cornerRadius - half,
                                m_cornerRadius - half);
    }

    // Image and title side by side, the image on the leading side, centred together.
    const QRectF content = QRectF(rect()).marginsRemoved(QMarginsF(m_contentInsets));
    QSizeF image = imageSize();
    if (!image.isEmpty()) {
        // The image only ever shrinks, keeping its proportions: 40x20 in 30x30 content becomes
        // 30x15, and a smaller image keeps its size.
        image.scale(image.boundedTo(content.size()), Qt::KeepAspectRatio);
    }
    const qreal spacing = spacingBetween(image, m_title);
    // The title gets what the image and spacing leave, never less than zero.
    const qreal titleRoom = std::max<qreal>(content.width() - image.width() - spacing, 0.0);
    const MeasuredLine::Shown &shown = m_shownTitle.shown(m_title, font(), titleRoom, Qt::ElideMiddle);
    const QString &title = shown.text;
    const qreal titleWidth = shown.width;
    // The image and title are centred as one block. With centre x 50, image 24, spacing 6 and
    // title 30, left is 50 - 30 = 20. Left to right, the image starts at 20 and the title at 50;
    // right to left, the title starts at 20 and the image at 56.
    const qreal left = content.center().x() - (image.width() + spacing + titleWidth) / 2.0;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const qreal imageLeft = mirrored ? left + titleWidth + spacing : left;
    const qreal titleLeft = mirrored ? left : left + image.width() + spacing;

    if (!image.isEmpty()) {
        const QRectF imageRect(QPointF(imageLeft, content.center().y() - image.height() / 2.0), image);
        painter.drawImage(imageRect, m_shownImage);
    }
    if (!title.isEmpty()) {
        // With no title colour set, the palette's button text colour is used.
        painter.setPen(m_titleColor.isValid() ? m_titleColor : palette().color(QPalette::ButtonText));
        painter.setFont(font());
        // Centred by its ink, which is not cut at the content's edge.
        const LineInk &ink = shown.ink;
        painter.drawText(ink.textRect(titleLeft, content.center().y() - ink.height() / 2.0, titleWidth),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, title);
    }
}
