#pragma once

#include "MeasuredLine.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/UI/Animation/PressAnimation.h"

#include <QAbstractButton>
#include <QImage>
#include <QMargins>
#include <functional>

// Every button a screen builds: an image and/or a title over an optional rounded
// background, drawn by the button itself.
//
// Pressing it (and dragging back onto it) springs it to 90 % of its size and dims it to
// 60 %; lifting the finger, dragging off or a cancel springs it back. The action runs
// on a release inside, after the feedback of the button's haptic mode while haptics
// are on. A disabled button is dimmed and does nothing. Plain buttons (navigation-bar items)
// skip the press animation.
//
// As on the phone, a button never holds the keyboard's focus: a tap leaves text editing
// going, and no key (Space, Return) presses it.
class Button : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(qreal pressScale READ pressScale)
    Q_PROPERTY(qreal pressAlpha READ pressAlpha)

public:
    // The press animation's end values.
    static constexpr qreal pressedScale = PressAnimation::pressedScale;
    static constexpr qreal pressedAlpha = PressAnimation::pressedAlpha;
    // How much of a disabled button shows, unless a screen sets its own.
    static constexpr qreal defaultDisabledAlpha = 0.5;

    explicit Button(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title's colour; without one the palette's button text colour.
    void setTitleColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }

    // Shown at its own size in points, smaller when the button has less room.
    void setImage(const QImage &image);
    // A valid colour draws the image as a template: every pixel in this colour, with
    // the image's own alpha. An invalid colour shows the image's own colours.
    void setTintColor(const QColor &color);

    void setBackgroundColor(const QColor &color);
    void setCornerRadius(qreal radius);
    // A line of `width` inside the button's rounded edge; no colour draws none.
    void setBorder(qreal width, const QColor &color);
    // Room between the edges and the image and title.
    void setContentInsets(const QMargins &insets);
    // Room between the image and the title, when the button has both.
    void setImageTitleSpacing(qreal spacing);

    void setAction(std::function<void()> action);
    // The feedback played before the action (none unless a screen says otherwise).
    void setHapticMode(HapticMode mode) { m_hapticMode = mode; }
    // Whether haptics are on, asked at every tap: the app installs its setting at start.
    // Without a switch (or after an empty one) buttons play their feedback.
    static void setHapticsSwitch(std::function<bool()> hapticsOn);

    // Plain buttons keep their size and alpha while pressed.
    void setPressAnimated(bool animated);
    bool isPressAnimated() const { return m_pressAnimated; }
    qreal disabledAlpha() const { return m_disabledAlpha; }
    void setDisabledAlpha(qreal alpha);

    // The alpha the button is drawn with now: the press animation's, dimmed while disabled.
    qreal shownAlpha() const { return m_press.alpha() * (isEnabled() ? 1.0 : m_disabledAlpha); }

    qreal pressScale() const { return m_press.scale(); }
    qreal pressAlpha() const { return m_press.alpha(); }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void runAction();
    // Starts the press animation towards the pressed or the resting look when the
    // button's down state no longer matches the look it is heading for (plain buttons
    // always head for the resting look).
    void followDownState();
    QSizeF imageSize() const;
    // The spacing when there is an image and a title to keep apart.
    qreal spacingBetween(const QSizeF &image, const QString &title) const;
    void updateShownImage();

    QString m_title;
    // The title whole (for the size hint) and as painted.
    mutable MeasuredLine m_wholeTitle;
    MeasuredLine m_shownTitle;
    QColor m_titleColor;
    QImage m_image;
    QColor m_tintColor;
    QImage m_shownImage; // the image, tinted when there is a tint colour
    QColor m_backgroundColor = Qt::transparent;
    qreal m_cornerRadius = 0.0;
    qreal m_borderWidth = 0.0;
    QColor m_borderColor;
    QMargins m_contentInsets;
    qreal m_imageTitleSpacing = 0.0;
    qreal m_disabledAlpha = defaultDisabledAlpha;

    std::function<void()> m_action;
    HapticMode m_hapticMode = HapticMode::none;

    bool m_pressAnimated = true;
    PressAnimation m_press;
};
