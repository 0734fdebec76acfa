/*
 * Builds a bottom prompt bar whose height is derived from its parts rather than set by its owner.
 * setup() creates the panel, field, counter and buttons and pins them with an AnchorLayout, while
 * pinField() re-pins the field from two changing values, m_fieldHeight and m_fieldBottomDistance.
 * Edits flow from the TextView through textViewDidChange() into refresh(), which updates the
 * counter, the field height and the buttons. Keyboard notifications animate m_fieldBottomDistance
 * through moveField(), and each step or safe-area change calls updateGeometry() so the owner reads
 * sizeHint() again. The weakly held delegate hears only send and scan taps.
 */
#include "ChatInputView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/UserPerceivedText.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"

#include <QGraphicsDropShadowEffect>
#include <QtMath>

namespace {

// The panel's shadow falls upwards, over whatever the bar covers.
constexpr QPointF shadowOffset{0.0, -10.0};
// A phone's shadow radius is about half the blur radius Qt asks for.
constexpr qreal shadowBlurRadius = 20.0;
// Side of the send image in points; the button around it is sendButtonSide, so a 32-point image
// sits in a 44-point tap area.
constexpr int sendIconSide = 32;

} // namespace

ChatInputView::ChatInputView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chatInputView"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // setup() runs before the keyboard connections, so the handlers, which reach pinField()
    // through moveField(), always find m_layout created.
    setup();
    connect(&KeyboardNotifications::shared(), &KeyboardNotifications::willShow, this,
            &ChatInputView::keyboardWillShow);
    connect(&KeyboardNotifications::shared(), &KeyboardNotifications::willHide, this,
            &ChatInputView::keyboardWillHide);
}

void ChatInputView::setup()
{
    // A child cannot draw outside its parent, so the bar itself casts the panel's shadow:
    // the panel covers all of it.
    m_inputContainerView =
        new BoxView({AppColors::inputContainerBackground(), qreal(panelCornerRadius), 0.0, QColor()}, this);
    m_inputContainerView->setObjectName(QStringLiteral("inputContainerView"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(AppColors::primaryBackground());
    shadow->setOffset(shadowOffset);
    shadow->setBlurRadius(shadowBlurRadius);
    setGraphicsEffect(shadow);

    m_textView = new TextView(this);
    m_textView->setObjectName(QStringLiteral("chatTextView"));
    m_textView->setPlaceholder(localizedString(QStringLiteral("input.placeholder")));
    m_textView->setPlaceholderColor(AppColors::secondaryTextColor());
    m_textView->setTextColor(AppColors::primaryTextColor());
    m_textView->setTextInsets(textContainerInset);
    m_textView->setFont(AppFonts::regular(14));
    m_textView->setBoxLook(
        {QColor(), qreal(fieldCornerRadius), 2.0, AppColors::withAlpha(AppColors::primaryTextColor(), 0.2)});
    auto *doneBar = new DoneBar(localizedString(QStringLiteral("Done")));
    doneBar->setTitleColor(AppColors::primaryTextColor());
    m_textView->setDoneBar(doneBar);
    // The filter is consulted for each proposed change: a text that counts 600 user-perceived
    // characters is accepted, and one that counts 601 is refused.
    m_textView->setChangeFilter([this](const QString &text) { return allowsText(text); });
    connect(m_textView, &TextView::didChange, this, &ChatInputView::textViewDidChange);
    connect(m_textView, &TextView::didEndEditing, this, &ChatInputView::textViewDidEndEditing);

    m_counterLabel = new InsettedLabel(this);
    m_counterLabel->setObjectName(QStringLiteral("chatCounterLabel"));
    m_counterLabel->setFont(AppFonts::bold(11));
    m_counterLabel->setTextColor(AppColors::withAlpha(AppColors::secondaryTextColor(), 0.6));
    m_counterLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // Run once before any text is typed, so the label reads "0 / 600" from the start; m_hasText is
    // still false, so the field is not read.
    updateCounter();

    // None of the buttons takes the focus: tapping one leaves the keyboard as it is.
    const qreal ratio = devicePixelRatioF();
    // Every button is built the same way, with its image rendered at the device pixel ratio
    // captured once at setup.
    const auto makeButton = [this, ratio](const QString &name, const QString &image, int imageSide,
                                          const QColor &tint, HapticMode haptic) {
        auto *button = new Button(this);
        button->setObjectName(name);
        button->setImage(ImageAssets::image(image, QSize(imageSide, imageSide), ratio));
        button->setTintColor(tint);
        button->setHapticMode(haptic);
        return button;
    };
    // The scan and clear images are 24 points inside 32-point buttons (32 - 8).
    const int iconSide = iconButtonSide - 8;
    m_scanTextButton = makeButton(QStringLiteral("scanTextButton"), QStringLiteral("text.viewfinder"),
                                  iconSide, AppColors::secondaryTextColor(), HapticMode::none);
    // The delegate is weak: with no owner set, or once the owner is gone, the tap does nothing.
    m_scanTextButton->setAction([this] {
        if (auto *delegate = m_delegate.get()) {
            delegate->didTapScanText();
        }
    });
    m_clearButton = makeButton(QStringLiteral("clearTextButton"), QStringLiteral("clearText"), iconSide,
                               AppColors::primaryTextColor(), HapticMode::none);
    m_clearButton->setAction([this] { clearTextView(); });
    // Hidden at first: the clear and scan buttons share one spot, and updateButtons() shows
    // exactly one of them, depending on m_hasText.
    m_clearButton->hide();
    m_sendButton = makeButton(QStringLiteral("sendButton"), QStringLiteral("sendButton"), sendIconSide,
                              AppColors::primaryTextColor(), HapticMode::heavy);
    m_sendButton->setAction([this] { send(); });
    // The bar dims the disabled button to its alpha itself; the button adds no dimming.
    m_sendButton->setDisabledAlpha(1.0);
    // Stays disabled and at disabledSendAlpha until updateButtons() finds text worth sending.
    m_sendButton->setEnabled(false);
    ViewAnimation::setAlpha(m_sendButton, disabledSendAlpha);

    m_layout = new AnchorLayout(this);
    m_layout->setSafeAreaSource([this] { return Window::safeAreaInsets(this); });
    // The field is pinned first because the panel, the counter and the buttons are all anchored to
    // it.
    pinField();
    // The panel's bottom corners lie below the bar, which cuts them off: only the top
    // corners are round.
    m_layout->pin(m_inputContainerView)
        .top(Anchor::of(m_textView).top - fieldTopMargin)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom + panelCornerRadius);
    // The counter sits in the field's bottom trailing corner and both icon buttons stand on top of
    // it, so all of them follow the field's bottom edge.
    m_layout->pin(m_counterLabel)
        .bottom(Anchor::of(m_textView).bottom - counterBottomInset)
        .trailing(Anchor::of(m_textView).trailing - counterTrailingInset);
    for (Button *button : {m_scanTextButton, m_clearButton}) {
        m_layout->pin(button)
            .width(iconButtonSide)
            .height(iconButtonSide)
            .trailing(Anchor::of(m_textView).trailing - iconButtonTrailingInset)
            .bottom(Anchor::of(m_counterLabel).top);
    }
    // Anchored to the bar's trailing edge but to the field's bottom, so the send button rises with
    // the keyboard together with the field.
    m_layout->pin(m_sendButton)
        .width(sendButtonSide)
        .height(sendButtonSide)
        .trailing(Anchor::parent().trailing - sendTrailingInset)
        .bottom(Anchor::of(m_textView).bottom - sendBottomInset);
}

void ChatInputView::pinField()
{
    // The field's trailing edge is 18 + 44 - 8 = 54 points from the bar's edge, which is 8 points
    // under the send button whose leading edge is 62 points in. Its bottom is measured from the
    // safe area's bottom, so m_fieldBottomDistance alone decides how high the field sits.
    m_layout->pin(m_textView)
        .leading(Anchor::parent().leading + LayoutConstants::inputBarSideInset)
        .trailing(Anchor::parent().trailing - (sendTrailingInset + sendButtonSide - fieldUnderSend))
        .bottom(Anchor::safeArea().bottom - m_fieldBottomDistance)
        .height(m_fieldHeight);
    // Every re-pin can change the height that sizeHint() reports, so the owner is asked to lay the
    // bar out again.
    updateGeometry();
}

QSize ChatInputView::sizeHint() const
{
    // Top margin, field, room below the field, then the safe-area inset: a margin of 24, a field
    // of 50, a distance of 16 and an inset of 34 give 124. qCeil turns a fractional animated
    // height such as 124.3 into 125.
    const qreal height = fieldTopMargin + m_fieldHeight + m_fieldBottomDistance + bottomSafeAreaInset();
    // The width is only the least that holds the side inset and the send button; the horizontal
    // policy is Preferred, so the owner may widen the bar.
    return {int(LayoutConstants::inputBarSideInset) + sendTrailingInset + sendButtonSide, qCeil(height)};
}

int ChatInputView::bottomSafeAreaInset() const
{
    return Window::safeAreaInsets(this).bottom();
}

// A move can change how much of the window's safe area the bar overlaps just as a resize can.
void ChatInputView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followSafeArea();
}

void ChatInputView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followSafeArea();
}

void ChatInputView::followSafeArea()
{
    // The bar grows by the part of the safe area it covers, which is known only once
    // it is placed.
    const int inset = bottomSafeAreaInset();
    // Comparing with the last known inset makes updateGeometry() fire only on a real change, so
    // the layout pass caused by this move or resize does not start yet another one.
    if (inset != m_knownBottomInset) {
        m_knownBottomInset = inset;
        updateGeometry();
    }
}

bool ChatInputView::allowsText(const QString &text) const
{
    return UserPerceivedText::count(text) <= maxLength;
}

void ChatInputView::textViewDidChange()
{
    // Recomputed from the field on every change rather than toggled, so pasting text or deleting
    // all of it both end in the right state.
    m_hasText = !m_textView->text().isEmpty();
    refresh();
}

void ChatInputView::textViewDidEndEditing()
{
    // An empty field shows its placeholder again (the text view does that itself).
    refresh();
}

// Called after every edit, at the end of editing and after a clear, so the counter, the field
// height and the buttons always match m_hasText.
void ChatInputView::refresh()
{
    updateCounter();
    updateFieldHeight();
    updateButtons();
}

void ChatInputView::updateCounter()
{
    // Counts user-perceived characters, so an emoji made of several code points adds 1; while
    // m_hasText is false the field is not read at all.
    const int count = m_hasText ? UserPerceivedText::count(m_textView->text()) : 0;
    m_counterLabel->setText(QStringLiteral("%1 / %2").arg(count).arg(maxLength));
}

void ChatInputView::updateFieldHeight()
{
    // The fitting height replaces the first one, also when it is smaller.
    m_fieldHeight = std::min(m_textView->fittingHeight(), maxFieldHeight);
    pinField();
}

void ChatInputView::updateButtons()
{
    // Text made only of spaces or line breaks leaves send disabled while the clear button shows,
    // because it counts as text but trims to empty. m_sendButtonForcedDisabled is read only here,
    // so a change to it takes effect at the next refresh.
    const bool canSend = m_hasText && !m_textView->text().trimmed().isEmpty() && !m_sendButtonForcedDisabled;
    m_sendButton->setEnabled(canSend);
    ViewAnimation::setAlpha(m_sendButton, canSend ? 1.0 : disabledSendAlpha);
    m_clearButton->setEnabled(m_hasText);
    m_clearButton->setVisible(m_hasText);
    m_scanTextButton->setEnabled(!m_hasText);
    m_scanTextButton->setVisible(!m_hasText);
}

void ChatInputView::clearTextView()
{
    if (m_textView->isEditing()) {
        m_textView->setText(QString());
    } else {
        m_textView->showPlaceholder();
    }
    // m_hasText and the displays are reset here directly instead of waiting for a change
    // notification from the text view.
    m_hasText = false;
    refresh();
}

void ChatInputView::doneButtonAction()
{
    m_textView->endEditing();
}

void ChatInputView::send()
{
    // The text is trimmed at both ends before it is handed over; with no delegate set, a tap does
    // nothing.
    if (auto *delegate = m_delegate.get()) {
        delegate->didTapSend(m_textView->text().trimmed());
    }
}

void ChatInputView::keyboardWillShow(const KeyboardNotifications::Info &info)
{
    // A notification that lacks an end frame or a duration is ignored and leaves the field where
    // it is.
    if (!info.endFrame || !info.animationDuration) {
        return;
    }
    // The key window's bottom inset lies under the keyboard already.
    const Window *keyWindow = Window::keyWindow();
    const int windowInset = keyWindow ? keyWindow->safeAreaInsets().bottom() : 0;
    // Keyboard height minus the window's bottom inset, plus keyboardSpacing: a 300-point keyboard
    // over a 34-point inset with 24 points of spacing gives 300 - (34 - 24) = 290.
    moveField(info.endFrame->height() - (windowInset - keyboardSpacing), *info.animationDuration);
}

void ChatInputView::keyboardWillHide(const KeyboardNotifications::Info &info)
{
    if (!info.endFrame || !info.animationDuration) {
        return;
    }
    // Back to the resting distance over the keyboard's own duration, so the field falls in step
    // with the keyboard.
    moveField(LayoutConstants::inputBarBottomInset, *info.animationDuration);
}

void ChatInputView::moveField(qreal distance, double duration)
{
    Animator &animator = Animator::shared();
    // Cancelling the running animation first means a show and a hide that overlap never move the
    // field at the same time.
    animator.cancel(m_fieldAnimation);
    // Each step moves the field and resizes the bar, and the bar's owner lays it out anew.
    m_fieldAnimation = animator.animate({duration, 0.0, TimingCurve::easeInOut()}, this,
                                        [this, from = m_fieldBottomDistance, distance](qreal progress) {
                                            // The start value is captured when the animation
                                            // begins, so a reversal starts from wherever the field
                                            // is: going from 16 to 290, progress 0.5 gives 153.
                                            m_fieldBottomDistance = from + (distance - from) * progress;
                                            pinField();
                                        });
}
