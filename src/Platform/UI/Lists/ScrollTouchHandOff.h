#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

class QAbstractButton;
class QMouseEvent;
class ScrollView;

// Lets a drag that starts on a button scroll the page, as on the phone: once the finger
// has moved past the drag distance, the button's press is cancelled (it springs back and
// its action does not run) and the nearest scroll view around it that can follow the
// movement takes the drag over. A press that stays put remains the button's tap.
//
// One instance watches the application's mouse events; every scroll view installs it.
class ScrollTouchHandOff : public QObject
{
    Q_OBJECT

public:
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScrollTouchHandOff(QObject *parent);

    void pressed(QWidget *widget, const QMouseEvent &event);
    // Whether the move was taken from the button for a scroll view.
    bool moved(const QMouseEvent &event);
    void released(const QMouseEvent &event);

    // The time of the press being followed, until its release.
    std::optional<quint64> m_pressTime;
    QPointer<QAbstractButton> m_button;
    QPointF m_pressGlobal;
    QPointer<ScrollView> m_dragOwner;
};
