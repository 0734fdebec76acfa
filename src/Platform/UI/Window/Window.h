#pragma once

#include "DeviceProfile.h"

#include <QPointer>
#include <QWidget>

class InputRouter;
class ViewController;

// The app's one top-level window: a portrait phone (or tablet) screen. The root
// screen fills it; presented screens, sheets and alerts are layers above the root,
// all children of this window. Its InputRouter sorts out every touch in it.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(const DeviceProfile &profile = DeviceProfile::phone(), QWidget *parent = nullptr);
    ~Window() override;

    const DeviceProfile &profile() const { return m_profile; }
    QMargins safeAreaInsets() const { return m_profile.safeArea; }
    // The part of its window's safe-area insets that `view` overlaps where it stands: a
    // view low on the screen has no top inset. None for a view outside a Window.
    static QMargins safeAreaInsets(const QWidget *view);

    // Installs the root screen; the window owns it. The one it replaces goes away.
    void setRootViewController(ViewController *root);
    ViewController *rootViewController() const;

    void setBackgroundColor(const QColor &color);

    InputRouter *inputRouter() const { return m_inputRouter; }

    // The screen in front: the last one presented that is not on its way out, else the root.
    ViewController *frontViewController() const;
    // Keys reach only the screen in front: it takes the keyboard's focus unless a part of
    // it that shows holds it already. The kit calls this whenever the screen in front
    // changes (a root, a presentation or a dismissal, a push or pop, a tab) and before
    // each key.
    void focusFront();

    // The window the app shows: the last one made.
    static Window *keyWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    DeviceProfile m_profile;
    QPointer<ViewController> m_root;
    InputRouter *m_inputRouter;
};
