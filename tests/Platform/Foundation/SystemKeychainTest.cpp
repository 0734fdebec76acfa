#include "Platform/Foundation/SystemKeychain.h"

#include "CapturedMessages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

// This machine runs no secret service: the keychain must answer "no value" and "not
// written" instead of blocking the caller. Only that it answers is checked, not how fast.

namespace {

constexpr int shortTimeoutMilliseconds = 300;
const QString testService = QStringLiteral("com.tessarvine.Vesk.tests");

// Without a secret service a read finds nothing and is not done, whether the failure or
// the short time-out comes first.
void expectUnread(const Keychain::Reading &reading)
{
    EXPECT_EQ(reading.value, std::nullopt);
    EXPECT_NE(reading.answer, Keychain::Answer::done);
}

} // namespace

TEST(SystemKeychain, ReadWithoutASecretServiceAnswersNoValue)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    expectUnread(keychain.read(QStringLiteral("deviceID")));
}

TEST(SystemKeychain, WriteWithoutASecretServiceIsNotDone)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    EXPECT_NE(
        keychain.write(QStringLiteral("deviceID"), QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F")),
        Keychain::Answer::done);
}

TEST(SystemKeychain, KeepsAnsweringAfterAFailedCallAndCanBeDestroyedRightAway)
{
    SystemKeychain keychain(testService, shortTimeoutMilliseconds);
    EXPECT_NE(keychain.write(QStringLiteral("deviceID"), QStringLiteral("A")), Keychain::Answer::done);
    expectUnread(keychain.read(QStringLiteral("deviceID")));
    expectUnread(keychain.read(QStringLiteral("other")));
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
    // A failure the keychain reports, which the app tells apart from no answer at all.
    const Keychain::Reading reading = second.read(QStringLiteral("deviceID"));
    EXPECT_EQ(reading.answer, Keychain::Answer::failed);
    EXPECT_EQ(reading.value, std::nullopt);
    EXPECT_EQ(second.write(QStringLiteral("deviceID"), QStringLiteral("A")), Keychain::Answer::failed);
    EXPECT_FALSE(log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("did not answer in time")))
        << log.messages().join(QStringLiteral(" | ")).toStdString();
}
