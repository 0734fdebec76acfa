/*
 * Starts the backend with each fault option and checks how a valid text-to-image request is
 * answered. The faults give an empty 200, a 200 with non-JSON bytes, a 500 that still carries a
 * success body, a dropped connection with no HTTP status, and a delayed answer. It also checks
 * that an unknown fault name or a negative delay keeps the backend from starting.
 */
#include "BackendClient.h"
#include "BackendProcess.h"
#include "PrintTo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// A request that passes validation, so any oddity in the answer comes from the fault and not from
// the request.
const QJsonObject validRequest{
    {QStringLiteral("text_prompts"),
     QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("tide pools")}}}},
    {QStringLiteral("width"), 64},
    {QStringLiteral("height"), 64},
    {QStringLiteral("samples"), 1},
};

// Each call starts its own process, so one test's fault cannot reach another; the process object
// goes out of scope when the answer is returned.
BackendAnswer askBackendStartedWith(const QStringList &arguments)
{
    BackendProcess backend(arguments);
    EXPECT_TRUE(backend.isRunning()) << backend.log().toStdString();
    BackendClient client;
    return client.post(backend.url(QStringLiteral("/app/text-to-image")), validRequest);
}

} // namespace

TEST(BackendFaults, EmptyBodyAnswers200WithNoBytes)
{
    const BackendAnswer answer =
        askBackendStartedWith({QStringLiteral("--fault"), QStringLiteral("empty-body")});
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.isEmpty()) << answer.body.toStdString();
}

TEST(BackendFaults, NonJsonAnswers200WithABodyThatIsNotJson)
{
    const BackendAnswer answer =
        askBackendStartedWith({QStringLiteral("--fault"), QStringLiteral("non-json")});
    EXPECT_EQ(answer.status, 200);
    EXPECT_FALSE(answer.body.isEmpty());
    QJsonParseError error;
    QJsonDocument::fromJson(answer.body, &error);
    EXPECT_NE(error.error, QJsonParseError::NoError);
}

TEST(BackendFaults, Status500CarriesAValidSuccessBody)
{
    const BackendAnswer answer =
        askBackendStartedWith({QStringLiteral("--fault"), QStringLiteral("status-500")});
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.json()[QLatin1String("artifacts")].toArray().size(), 1);
}

TEST(BackendFaults, DropConnectionClosesWithoutAnAnswer)
{
    const BackendAnswer answer =
        askBackendStartedWith({QStringLiteral("--fault"), QStringLiteral("drop-connection")});
    // Status 0 means no HTTP answer came; the network error shows the connection was closed.
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.isEmpty());
    EXPECT_NE(answer.error, QNetworkReply::NoError);
}

TEST(BackendFaults, DelayHoldsTheAnswerBack)
{
    const BackendAnswer answer = askBackendStartedWith({QStringLiteral("--delay-ms"), QStringLiteral("400")});
    EXPECT_EQ(answer.status, 200);
    // Elapsed time is measured by the client from sending to finishing, so it covers the 400 ms
    // delay plus transfer and rendering.
    EXPECT_GE(answer.milliseconds, 400);
}

TEST(BackendFaults, RefusesUnknownOptionsAtStart)
{
    for (const QStringList &arguments : {QStringList{QStringLiteral("--fault"), QStringLiteral("sometimes")},
                                         QStringList{QStringLiteral("--delay-ms"), QStringLiteral("-5")}}) {
        BackendProcess backend(arguments);
        EXPECT_FALSE(backend.isRunning()) << arguments.join(u' ').toStdString();
    }
}
