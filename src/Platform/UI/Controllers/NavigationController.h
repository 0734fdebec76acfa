#pragma once

#include "Platform/UI/Window/EdgeSwipeArea.h"
#include "ViewController.h"

#include <QPixmap>

class NavigationBar;
class SlideTransition;

// A stack of screens under a bar. Pushing slides the new screen in from the trailing
// side; popping slides it out again (both on snapshots of the views). The user pops
// with the back item a screen installs, with Escape, or by dragging from the leading
// edge, which the controller may refuse.
class NavigationController : public ViewController, public EdgeSwipeArea
{
    Q_OBJECT

public:
    static constexpr double transitionSeconds = 0.35;
    // A drag that starts this close to the leading edge pops the top screen.
    static constexpr int edgeWidth = 20;

    explicit NavigationController(ViewController *root = nullptr, QObject *parent = nullptr);
    ~NavigationController() override;

    const QList<ViewController *> &viewControllers() const { return m_stack; }
    ViewController *topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    virtual void pushViewController(ViewController *controller, bool animated);
    // Pops the top screen (never the root); false when there was nothing to pop.
    bool popViewController(bool animated);
    void popToRootViewController(bool animated);

    NavigationBar *navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden);
    bool isTransitioning() const { return m_transition != nullptr; }

    // Escape pops the top screen (after the screens inside it had their say), unless the
    // way back is turned off.
    bool goBack() override;
    // The top screen's choice.
    QWidget *focusTarget() override;

    // The way back by an edge drag or Escape; on unless turned off, as the first-launch
    // pages do, which cannot be gone back to.
    bool isInteractivePopEnabled() const { return m_interactivePopEnabled; }
    void setInteractivePopEnabled(bool enabled) { m_interactivePopEnabled = enabled; }

    // Whether a drag from the leading edge may start popping. By default: when there is
    // a screen below the top one.
    virtual bool interactivePopShouldBegin() const { return m_stack.size() > 1; }

signals:
    // A push or pop has finished and `shown` is on top.
    void didShow(ViewController *shown, bool animated);

protected:
    QWidget *loadView() override;
    QList<ViewController *> childrenForAppearance() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The edge drag over the content, as the window's router hands it over.
    bool edgeSwipePressed(const QPoint &point, quint64 timestamp) override;
    Swipe edgeSwipeMoved(const QPoint &point, quint64 timestamp) override;
    void edgeSwipeEnded() override;

private:
    enum class Direction
    {
        push,
        pop
    };

    void layoutContent();
    void transition(ViewController *from, ViewController *to, Direction direction, bool animated,
                    std::function<void()> finished);
    void startInteractivePop();
    void finishInteractivePop(bool completes);
    bool isShowing() const;

    QList<ViewController *> m_stack;
    NavigationBar *m_bar = nullptr;
    QWidget *m_content = nullptr;
    bool m_barHidden = false;
    bool m_interactivePopEnabled = true;
    SlideTransition *m_transition = nullptr;
    // The edge drag, while it runs.
    bool m_edgeDragArmed = false;
    bool m_edgeDragging = false;
    QPoint m_edgeDragStart;
    quint64 m_edgeDragLastTime = 0;
    double m_edgeDragSpeed = 0.0;
    int m_edgeDragLastX = 0;
};
