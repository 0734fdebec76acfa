#include "Platform/Foundation/SystemKeychain.h"

#include "CapturedMessages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

// This machine runs no secret service: the keychain must answer "no value" and "not
// written" instead of blocking the caller. Only that it answers is checked, not how fast.

namespace {

constexpr int shortTimeoutMilliseconds = 300;
const QString testService = QStringLiteral("com.tessarvine.Vesk.tests");

} // namespace

TEST(SystemKeychain, ReadWithoutASecretServiceAnswersNoValue)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    EXPECT_EQ(keychain.read(QStringLiteral("deviceID")), std::nullopt);
}

TEST(SystemKeychain, WriteWithoutASecretServiceAnswersFalse)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    EXPECT_FALSE(
        keychain.write(QStringLiteral("deviceID"), QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F")));
}

TEST(SystemKeychain, KeepsAnsweringAfterAFailedCallAndCanBeDestroyedRightAway)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    EXPECT_FALSE(keychain.write(QStringLiteral("deviceID"), QStringLiteral("A")));
    EXPECT_EQ(keychain.read(QStringLiteral("deviceID")), std::nullopt);
    EXPECT_EQ(keychain.read(QStringLiteral("other")), std::nullopt);
}

TEST(SystemKeychain, AKeychainMadeAfterAnEarlierOneWasDestroyedStillGetsAnAnswer)
{
    {
        SystemKeychain first(testService, shortTimeoutMilliseconds);
        first.read(QStringLiteral("deviceID"));
    }
    // Long enough that an answer, even a failure, always comes first; only a keychain
    // that never answers runs into it.
    SystemKeychain second(testService, 3000);
    CapturedMessages log;
    EXPECT_EQ(second.read(QStringLiteral("deviceID")), std::nullopt);
    EXPECT_FALSE(second.write(QStringLiteral("deviceID"), QStringLiteral("A")));
    EXPECT_FALSE(log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("did not answer in time")))
        << log.messages().join(QStringLiteral(" | ")).toStdString();
}
