#pragma once

#include "Common/Extension/AppColors.h"
#include "Common/Views/PopupViewController.h"
#include "InstantAnimations.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Window/Window.h"
#include "WindowTouches.h"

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

// A finger held on a widget and dragged, through the window as the window system
// delivers it. Events carry their own times, so speeds do not depend on the clock, and
// screen positions are those of the drag's start, as a real pointer's are while the
// widget moves under it.
class Finger
{
public:
    Finger(QWidget *target, QPointF at)
        : m_touches(target)
        , m_start(at)
        , m_at(at)
    {
        m_touches.press(at, startTime);
    }

    // Moves to `distance` from the start in even steps, arriving `milliseconds` after the
    // press.
    void dragBy(QPointF distance, quint64 milliseconds, int steps = 5)
    {
        const QPointF from = m_at - m_start;
        const quint64 since = m_time;
        for (int step = 1; step <= steps; ++step) {
            const qreal share = step / double(steps);
            m_at = m_start + from + (distance - from) * share;
            m_time = since + quint64(double(milliseconds - since) * share);
            m_touches.move(m_at, startTime + m_time);
        }
    }
    void release() { m_touches.release(m_at, startTime + m_time); }
    // Another window takes over before the release, which cancels the drag.
    static void loseToAnotherWindow()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }

private:
    static constexpr quint64 startTime = 10'000;
    WindowTouches m_touches;
    QPointF m_start;
    QPointF m_at;
    quint64 m_time = 0;
};
