#pragma once

#include "Common/Extension/AppColors.h"
#include "Common/Views/PopupViewController.h"
#include "InstantAnimations.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Window/Window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A window with a root screen, from which pop-ups are presented, animations instant.
class PopupFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        open(DeviceProfile::phone());
    }

    void open(const DeviceProfile &profile)
    {
        window = std::make_unique<Window>(profile);
        root = new ViewController;
        window->setRootViewController(root);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    PopupViewController *present(FNMPopupStyle style, FNMPopupAnimationStyle animation, bool swipe,
                                 std::optional<QSizeF> size, ViewController *content = new ViewController)
    {
        auto *popup = new PopupViewController(content, size, style, animation, swipe, true);
        root->present(popup, true);
        return popup;
    }

    // The sheet the app shows its preset list in: as wide as the screen, 400 high, swipeable.
    PopupViewController *presentSheet(ViewController *content = new ViewController)
    {
        return present(FNMPopupStyle::bottomSheet, FNMPopupAnimationStyle::slideUp, true,
                       QSizeF(window->width(), 400), content);
    }

    static qreal translationOf(QWidget *view) { return ViewAnimation::translation(view).y(); }
    static qreal alphaOf(QWidget *view) { return ViewAnimation::alpha(view); }

    // Deletes what a dismissal left to be deleted later.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    InstantAnimations instant;
    std::unique_ptr<Window> window;
    ViewController *root = nullptr;
};

// A mouse held on a widget and dragged. Events carry their own times, so speeds do not
// depend on the clock, and screen positions are those of the drag's start, as a real
// pointer's are while the widget moves under it.
class Finger
{
public:
    Finger(QWidget *target, QPointF at)
        : m_target(target)
        , m_start(at)
        , m_origin(target->mapToGlobal(QPointF(0, 0)))
    {
        send(QEvent::MouseButtonPress, at, 0, Qt::LeftButton);
    }

    // Moves to `distance` from the start in even steps, arriving `milliseconds` after the
    // press.
    void dragBy(QPointF distance, quint64 milliseconds, int steps = 5)
    {
        const QPointF from = m_at - m_start;
        const quint64 since = m_time;
        for (int step = 1; step <= steps; ++step) {
            const qreal share = step / double(steps);
            send(QEvent::MouseMove, m_start + from + (distance - from) * share,
                 since + quint64(double(milliseconds - since) * share), Qt::LeftButton);
        }
    }
    void release() { send(QEvent::MouseButtonRelease, m_at, m_time, Qt::NoButton); }
    // Another window takes over before the release, which cancels the drag.
    static void loseToAnotherWindow()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }

private:
    void send(QEvent::Type type, QPointF at, quint64 time, Qt::MouseButtons held)
    {
        m_at = at;
        m_time = time;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_origin + at, button, held, Qt::NoModifier);
        event.setTimestamp(startTime + time);
        QApplication::sendEvent(m_target, &event);
    }

    static constexpr quint64 startTime = 10'000;
    QWidget *m_target;
    QPointF m_start;
    QPointF m_origin;
    QPointF m_at;
    quint64 m_time = 0;
};
