/*
 * Tests how DeviceProfile is chosen and what it holds, and how a Window replaces its root view
 * controller. The profile comes from a --device argument first, then from the VESK_DEVICE
 * environment variable, and defaults to phone. Phone and tablet have fixed sizes and layout
 * scales. Replacing the root must run the old and new controllers' appearance callbacks in a fixed
 * interleaved order and give the new view the whole window.
 */
#include "Platform/UI/Window/Window.h"

#include "LoggingViewController.h"
#include "Platform/UI/Window/DeviceProfile.h"
#include "PrintTo.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(DeviceProfile, ComesFromTheCommandLineThenTheEnvironment)
{
    // An argument beats the environment in both directions; an empty variable and a --device with
    // no value both give phone.
    const struct
    {
        QStringList arguments;
        QByteArray environment;
        DeviceProfile::Kind kind;
    } cases[] = {
        {{QStringLiteral("vesk")}, "", DeviceProfile::Kind::phone},
        {{QStringLiteral("vesk")}, "tablet", DeviceProfile::Kind::tablet},
        {{QStringLiteral("vesk"), QStringLiteral("--device"), QStringLiteral("tablet")},
         "",
         DeviceProfile::Kind::tablet},
        {{QStringLiteral("vesk"), QStringLiteral("--device"), QStringLiteral("phone")},
         "tablet",
         DeviceProfile::Kind::phone},
        {{QStringLiteral("vesk"), QStringLiteral("--device")}, "", DeviceProfile::Kind::phone},
    };
    for (const auto &c : cases) {
        // Set to an empty value for cases that need no variable; an empty value counts as unset.
        qputenv("VESK_DEVICE", c.environment);
        EXPECT_EQ(DeviceProfile::fromEnvironment(c.arguments).kind, c.kind)
            << c.arguments.join(u' ').toStdString();
    }
    // Removed so no later test inherits a tablet profile.
    qunsetenv("VESK_DEVICE");

    EXPECT_EQ(DeviceProfile::phone().size, QSize(393, 852));
    EXPECT_EQ(DeviceProfile::phone().safeArea, QMargins(0, 59, 0, 34));
    EXPECT_DOUBLE_EQ(DeviceProfile::phone().layoutScale, 1.0);
    EXPECT_EQ(DeviceProfile::tablet().size, QSize(820, 1180));
    // The tablet's scale is the ratio of the two heights, 1180 / 852, about 1.385.
    EXPECT_DOUBLE_EQ(DeviceProfile::tablet().layoutScale, 1180.0 / 852.0);
}

TEST(Window, ReplacingTheRootTellsTheOldRootToGoAndTheNewOneToCome)
{
    QStringList log;
    Window window;
    window.setRootViewController(new LoggingViewController(QStringLiteral("first"), log));
    window.show();
    // Cleared so only the callbacks caused by the replacement are compared.
    log.clear();

    auto *second = new LoggingViewController(QStringLiteral("second"), log);
    window.setRootViewController(second);

    // Both will-callbacks come before both did-callbacks, and the new root loads its view only
    // after the old root is told it will disappear.
    EXPECT_EQ(log, (QStringList{QStringLiteral("first.willDisappear"), QStringLiteral("second.load"),
                                QStringLiteral("second.willAppear"), QStringLiteral("first.didDisappear"),
                                QStringLiteral("second.didAppear")}));
    EXPECT_EQ(window.rootViewController(), second);
    EXPECT_EQ(second->view()->parentWidget(), &window);
    // The new root's view is parented to the window and sized to fill it.
    EXPECT_EQ(second->view()->size(), window.size());
}
