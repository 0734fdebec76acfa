#pragma once

#include "NavigationItem.h"
#include "PresentationStyle.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class NavigationController;
class PresentationLayer;
class TabBarController;
class Window;

// One screen: it owns its view, made on first access (viewDidLoad runs then), and is
// told when the view appears and disappears, in the phone's order, by whatever shows
// it: the window, a container (navigation or tab bar) or a presentation.
class ViewController : public QObject
{
    Q_OBJECT

public:
    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    QWidget *view();
    bool isViewLoaded() const { return m_view != nullptr; }
    // Lays the view out whole at its present size before it shows: every layout in it
    // placed, its texts measured. A screen made ahead of its presentation does this in a
    // frame of its own, and showing it later has little left to do.
    void layOutAhead();
    // Loads the fonts the view's texts are set in, polished as showing would. The first
    // use of a font in the app reads its file and sets it up, which can take as long as
    // laying out a whole screen: a screen made ahead does this in a frame of its own,
    // before it is laid out.
    void loadFontsAhead();

    QString title() const { return m_title; }
    virtual void setTitle(const QString &title);
    NavigationItem &navigationItem() { return m_navigationItem; }

    // Containment: a container adds its screens as children before it shows them.
    ViewController *parentViewController() const { return m_parentController; }
    const QList<ViewController *> &childViewControllers() const { return m_childControllers; }
    void addChild(ViewController *child);
    void removeFromParent();

    // The nearest navigation or tab bar controller among the parents (this one excluded).
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;

    // Presentation: a screen presented from one that presents already goes on top of the
    // topmost. The presented screen belongs to its presenter until it is dismissed.
    //
    // No request is dropped for coming at a bad moment: one asked for while a screen on
    // the way comes in or goes out waits for that and then runs, requests in the order
    // asked. A dismissal of a screen that is already going out is ignored, and its
    // completion runs once the screen is gone.
    ViewController *presentingViewController() const;
    ViewController *presentedViewController() const { return m_presented; }
    // From the start of this screen's dismissal until it is gone.
    bool isBeingDismissed() const;
    PresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    virtual void setModalPresentationStyle(PresentationStyle style) { m_presentationStyle = style; }
    void present(ViewController *controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen presents (and everything above it), or, when it presents
    // nothing, this screen itself.
    void dismiss(bool animated, std::function<void()> completion = {});

    Window *window() const;
    // The part of the window's safe-area insets that the view overlaps where it stands:
    // a view in a sheet low on the screen has no top inset. The window's insets until
    // the view is in the window.
    QMargins safeAreaInsets() const;

    // Appearance, driven by whatever shows the screen; forwarded to the visible children.
    bool isAppeared() const { return m_appearance == Appearance::appeared; }
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // The desktop's Escape key: the visible screens, innermost first, may take it to go
    // back. True when one did.
    virtual bool goBack();

    // Where the keyboard's focus goes when the screen comes to the front: its view (which
    // takes keys for no control), or a container's shown screen's choice. A screen that
    // opens the keyboard as it shows names its first text input. None while the view is
    // not loaded: asking loads nothing.
    virtual QWidget *focusTarget() { return m_view; }

    // The window that shows a root screen tells it so.
    void setWindow(Window *window);

protected:
    virtual QWidget *loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    // The screen in front of this one's window takes the keyboard's focus, once a
    // transition has changed which screen that is.
    void focusWindowFront() const;
    // A screen presented with the custom style brings its own way in and out: its
    // presentation and its dismissal call this as they start and go on once `done` has
    // run. Without an animation of its own the screen is done at once.
    virtual void animateCustomTransition(bool presenting, bool animated, std::function<void()> done);
    // The children whose appearance follows this screen's: by default all of them;
    // containers answer with the one they show.
    virtual QList<ViewController *> childrenForAppearance() const { return m_childControllers; }

private:
    // The view and every view in it, polished as showing would polish them, parents before
    // their children.
    QList<QPointer<QWidget>> polishedViews();

    enum class Appearance
    {
        disappeared,
        appearing,
        appeared,
        disappearing
    };
    // What this screen, as a presenter, is doing with the screen it presents.
    enum class Transition
    {
        none,
        presenting,
        dismissing
    };
    friend class PresentationLayer;

    void finishDismissal(ViewController *presented, bool animated, std::function<void()> completion);
    // Where a screen presented from here starts looking for its place: here, or, from a
    // screen on its way out (or inside one), the screen that presented that one.
    ViewController *presentationOrigin();
    // The transition is over: what waited for it runs, until one request starts another.
    void endTransition();

    QPointer<QWidget> m_view;
    QString m_title;
    NavigationItem m_navigationItem;
    QPointer<ViewController> m_parentController;
    QList<ViewController *> m_childControllers;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
    QPointer<PresentationLayer> m_presentationLayer; // the layer that shows this screen, when presented
    QPointer<Window> m_window;
    PresentationStyle m_presentationStyle = PresentationStyle::sheet;
    Appearance m_appearance = Appearance::disappeared;
    bool m_appearingAnimated = false;
    Transition m_transition = Transition::none;
    QList<std::function<void()>> m_waiting; // requests that came during the transition
};
