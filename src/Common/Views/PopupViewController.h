#pragma once

#include "FNMPopupAnimationStyle.h"
#include "FNMPopupStyle.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Lists/DragVelocity.h"
#include "Platform/UI/Window/SheetRole.h"

#include <QColor>
#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <optional>

class AnchorLayout;

// Shows another screen, its content, over the current one: as a card in the middle or
// as a sheet along the bottom edge, on a blurred, rounded container over a dark
// backdrop. It brings its own way in and out (a slide up or a fade in) and closes on a
// tap on the backdrop. With swipe-to-close the container carries a grab handle and
// follows the drags the window's InputRouter hands it (SheetRole), and a long or fast
// drag down closes the pop-up.
//
//     auto *popup = new PopupViewController(new NavigationController(list), QSizeF(width, 400),
//                                           FNMPopupStyle::bottomSheet, FNMPopupAnimationStyle::slideUp,
//                                           true, true);
//     screen->present(popup, true);
//
// Every dismissal, whoever asks for it, runs the closing half of the transition; one
// asked for while the pop-up comes in waits for that, one while it closes is ignored.
class PopupViewController : public ViewController, public SheetRole
{
    Q_OBJECT

public:
    // The look of every pop-up; the handle has the named colour "secondaryTextColor".
    struct Look
    {
        QColor backdrop{0, 0, 0, 179}; // black at 70 %: the screen below stays faintly visible
        BlurView::Style material = BlurView::Style::ultraThinDark;
        qreal cornerRadius = 24.0;
    };

    // The grab handle: a short bar near the container's top, a small gap above the content.
    static constexpr QSize handleSize{34, 4};
    static constexpr int handleTop = 10;
    static constexpr int handleContentGap = 5;
    // A swipeable sheet that slides up reaches this far below the screen, so a drag up
    // (damped to a fourth) opens no gap under it before the finger has gone 1,200 points.
    static constexpr int sheetExtension = 300;
    static constexpr qreal upwardDragDamping = 0.25;
    // A drag down closes the pop-up once it reaches this share of the container's height,
    // or when it is let go at least this fast (points a second).
    static constexpr qreal closingDragShare = 0.5;
    static constexpr qreal closingSpeed = 800.0;
    // Both transitions, both ways, and the spring back after a short drag.
    static constexpr double transitionSeconds = 0.2;
    // The fade-in grows the container from this scale.
    static constexpr qreal fadeInStartScale = 0.95;

    // The content becomes this pop-up's child and its view loads now. With a size the
    // content's view is exactly that big; without one it keeps its own size.
    PopupViewController(ViewController *content, std::optional<QSizeF> size, FNMPopupStyle style,
                        FNMPopupAnimationStyle animationStyle, bool shouldDismissOnSwipe,
                        bool shouldClipsToBounds);

    static Look &look();

    // The pop-up always draws and animates itself: any other style turns back to custom.
    void setModalPresentationStyle(PresentationStyle style) override;

    // The views, once the pop-up's view has loaded; the handle only with swipe-to-close.
    QWidget *backdropView() const { return m_backdrop; }
    QWidget *contentContainerView() const { return m_container; }
    QWidget *draggerHandle() const { return m_handle; }
    QWidget *content() const { return m_content; }

    bool shouldDismissOnBackgroundTap() const { return m_shouldDismissOnBackgroundTap; }
    void setShouldDismissOnBackgroundTap(bool dismisses) { m_shouldDismissOnBackgroundTap = dismisses; }
    bool shouldDismissOnSwipe() const { return m_shouldDismissOnSwipe; }
    bool shouldClipsToBounds() const { return m_shouldClipsToBounds; }
    FNMPopupStyle style() const { return m_style; }
    std::optional<QSizeF> size() const { return m_size; }
    FNMPopupAnimationStyle animationStyle() const { return m_animationStyle; }
    // True from the start of the presentation to the start of the dismissal.
    bool isPresenting() const { return m_isPresenting; }
    // The latest drag's distance from where it started; a spring back keeps it.
    QPointF viewTranslation() const { return m_viewTranslation; }

    void beginDrag(const QPointF &globalStart, quint64 timestamp) override;
    void dragTo(const QPointF &globalPosition, quint64 timestamp) override;
    void endDrag(const QPointF &globalPosition, quint64 timestamp) override;
    void cancelDrag() override;

protected:
    void viewDidLoad() override;
    void animateCustomTransition(bool presenting, bool animated, std::function<void()> done) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Placement
    {
        parked, // just below the screen, before the first transition
        shown
    };
    bool extendsBelowScreen() const;
    void pinContainer(Placement placement);
    void clipContainer();
    void slide(bool presenting, bool animated, std::function<void()> done);
    void fade(bool presenting, bool animated, std::function<void()> done);

    void backgroundTapRecognized();
    void panBegan();
    void panChanged(const QPointF &translation);
    void panEnded(qreal velocity);
    void cancelPan();
    void springBack();

    QPointer<QWidget> m_backdrop;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_handle;
    QPointer<QWidget> m_content;
    QPointer<AnchorLayout> m_layout;
    bool m_shouldDismissOnBackgroundTap = true;
    bool m_shouldDismissOnSwipe = false;
    bool m_shouldClipsToBounds = true;
    FNMPopupStyle m_style;
    std::optional<QSizeF> m_size;
    FNMPopupAnimationStyle m_animationStyle;
    bool m_isPresenting = false;
    QPointF m_viewTranslation;

    bool m_transitionRunning = false;
    bool m_backdropPressed = false;
    // The drag on the container, from where it began.
    bool m_panning = false;
    QPointF m_dragStartGlobal;
    DragVelocity m_dragVelocity;
};
