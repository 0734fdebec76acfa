#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class EdgeSwipeArea;
class QMouseEvent;
class QWindow;
class ScrollRole;

// The one place where a window's touches are sorted out, as the phone's window does
// with its fingers. It sees each press, move and release once, at the window, before any
// view, and decides in this order:
//
//  1. An open edit menu: a press on it is the menu's; any other press closes it and goes
//     on (as below); so does a key.
//  2. A text input (a QLineEdit, a QPlainTextEdit or a QTextEdit): a press held still
//     (a long press) or a right click begins editing and opens the edit menu over it; a
//     right click opens nothing else and reaches nothing else. A tap begins editing too.
//  3. Content that moves by itself (a ScrollRole settling after a drag: a glide, a
//     spring to a page): a press on it stops it there, and the touch is the content's:
//     the press, its moves and its release reach no view, and a drag from it goes on
//     as below.
//  4. An edge swipe: a press in an EdgeSwipeArea that it arms gets the whole drag once
//     it starts (a navigation stack going back); a drag that the swipe refuses goes on.
//  5. A move past the drag distance hands the touch to the innermost ScrollRole around
//     the pressed view that can follow it (a list that can move that way, a sheet pulled
//     down); when none can, to the innermost that holds such a drag (a list at its end).
//     Whatever was pressed is cancelled (buttons let go, views get a touchCancel() event)
//     and no release reaches it. A view that follows drags itself (setFollowsDrags) keeps
//     them; any other touch that moved that far is cancelled all the same: it is no tap.
//     A scroll role that can go no further the way the finger goes (a text at its end, a
//     list at its top) hands the drag on to the one around it that can, as nested scroll
//     views do.
//  6. Otherwise the press, its moves and its release go to the view under the finger.
//
// A key goes to the screen in front, never to one it covers: should the focus lie
// elsewhere (a screen beneath), the screen in front takes it before the key is delivered.
//
// Views say what they are through their TouchRole (ScrollRole, EdgeSwipeArea,
// EditMenuRole) instead of watching events themselves; a text input is known by its
// kind, and a view that tracks its own drags says so with setFollowsDrags(). A press
// while an earlier touch has not ended (its release never reached the window) ends that
// touch first, and the window losing activation cancels the touch in progress.
//
// The Window makes its router; it watches the window's platform window once it exists.
class InputRouter : public QObject
{
    Q_OBJECT

public:
    // How long a press on a text input must be held, and how far it may wander, to open
    // the edit menu.
    static constexpr int longPressMilliseconds = 500;
    static constexpr int longPressSlack = 10;

    explicit InputRouter(QWidget *window);

    // Starts watching the platform window that shows the router's window.
    void watch(QWindow *platformWindow);

    // `view` follows drags itself (a slider): a drag that starts on it is never handed on.
    static void setFollowsDrags(QWidget *view);
    // The event a pressed view gets when another view takes its touch.
    static QEvent::Type touchCancel();
    // The text input that `view` is part of (itself or its viewport's owner), if any.
    static QWidget *textInputOf(QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Touch
    {
        none,
        pressed,   // may still be a tap, a long press, a swipe or a drag
        stopping,  // stopped moving content: no view heard of it, and it may still be a drag
        kept,      // the pressed view keeps it to its release
        scrolling, // a scroll role follows it
        swiping,   // an edge swipe follows it
        swallowed  // no view hears of it (a right click that opened the edit menu, a drag
                   // that nothing follows)
    };

    bool pressed(const QMouseEvent &event);
    bool moved(const QMouseEvent &event);
    bool movedWhilePressed(const QPointF &position, quint64 timestamp);
    void followScroll(const QPointF &position, const QPointF &step, quint64 timestamp);
    bool released(const QMouseEvent &event);
    // Ends the touch in progress without its release.
    void cancelTouch();
    // Another view took the touch: the pressed views let go of it.
    void cancelPressed();
    void openEditMenu(const QPoint &globalSpot);
    void keysToFront();
    QWidget *viewAt(const QPointF &globalPosition) const;
    // The innermost scroll role from `view` outwards that takes a drag of `movement`.
    static ScrollRole *scrollRoleFollowing(const QWidget *view, const QPointF &movement);
    // Whether `view` or a view around it follows drags itself.
    static bool followsDrags(const QWidget *view);
    // Whether no view hears of the rest of a touch in this state.
    static bool heardByNoView(Touch touch);
    bool heardByNoView() const { return heardByNoView(m_touch); }
    ScrollRole *scrollOwner() const;
    // The handler of the armed area, while it is still there.
    EdgeSwipeArea *edgeSwipe() const;
    void endEdgeSwipe();

    QWidget *m_window;
    QPointer<QWindow> m_watched;
    QTimer m_longPress;

    Touch m_touch = Touch::none;
    QPointer<QWidget> m_pressed;
    QPointer<QWidget> m_textInput;
    QPointF m_pressGlobal;
    quint64 m_pressTime = 0;
    QPointF m_lastGlobal;
    // The view of the edge-swipe area that the press armed.
    QPointer<QWidget> m_edgeSwipeView;
    // The view of the scroll role that follows the drag, and the axis it follows.
    QPointer<QWidget> m_scrollView;
    bool m_scrollsSideways = false;
};
