/*
 * Checks the shared default NotificationCenter. An observer registered with a context object and a
 * callback runs only for posts of its own name. It runs before post returns, and it stops once its
 * context is destroyed.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include "PrintTo.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

TEST(NotificationCenter, DeliversOnlyTheObservedNameBeforePostReturns)
{
    QObject context;
    int updates = 0;
    NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &context,
                                                [&updates] { ++updates; });

    NotificationCenter::defaultCenter().post(QStringLiteral("SomethingElse"));
    EXPECT_EQ(updates, 0);
    // The literal StorageUpdated reaches the storageUpdated observer, so that constant names this
    // same text.
    NotificationCenter::defaultCenter().post(QStringLiteral("StorageUpdated"));
    EXPECT_EQ(updates, 1);
}

TEST(NotificationCenter, StopsDeliveringWhenTheObserverIsGone)
{
    auto context = std::make_unique<QObject>();
    int updates = 0;
    NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, context.get(),
                                                [&updates] { ++updates; });
    context.reset();

    NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated);
    EXPECT_EQ(updates, 0);
}
