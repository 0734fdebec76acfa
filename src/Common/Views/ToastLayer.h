#pragma once

#include <QWidget>

class AnchorLayout;

// The layer over a screen's view that toasts show in. It covers the view and lays the
// toasts out by anchors, but takes clicks only where a toast is, so the screen under it
// stays usable; without toasts it hides. It keeps above the view's other children each
// time a toast is added.
class ToastLayer : public QWidget
{
    Q_OBJECT

public:
    // The view's layer, made on first use.
    static ToastLayer *of(QWidget *view);

    AnchorLayout *anchorLayout() const { return m_layout; }

    // Takes `toast` in, hidden and not yet anchored, and shows the layer on top.
    void addToast(QWidget *toast);
    // Lets `toast` go: it leaves the layer and the layout, hidden and without a parent.
    void removeToast(QWidget *toast);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ToastLayer(QWidget *view);
    void updateMask();

    AnchorLayout *m_layout;
};
