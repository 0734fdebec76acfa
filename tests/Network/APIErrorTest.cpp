/*
 * Tests how a backend error record is read from JSON, when errors and records count as equal, and
 * how a Result holds either a reply or an error. APIErrorModel::fromJson accepts a complete record
 * even with extra keys, and returns nothing for any missing or wrongly typed key or for a body
 * that is not such a record. APIErrorModel equality looks only at the status code. APIError
 * equality looks at its kind, its message and, for stability errors, that status code. Result
 * converts to true on success and gives the error through reason().
 */
#include "Network/APIError.h"

#include "Network/Result.h"
#include "PrintTo.h"
#include "Records/TextToImageServiceResponse.h"

#include <gtest/gtest.h>

namespace {

// Builds records whose id and name are fixed, so two of them can differ only in message and status
// code.
APIErrorModel errorRecord(qint64 statusCode, const char *message)
{
    return APIErrorModel{
        APIResponseText{QStringLiteral("e1"), QLatin1String(message), QStringLiteral("invalid_prompts")},
        statusCode};
}

} // namespace

TEST(APIErrorModel, ReadsACompleteErrorRecordAndIgnoresFurtherKeys)
{
    // The extra "hint" inside responseText and the top-level "artifacts" must not stop the record
    // from being read.
    const QByteArray body =
        R"({"responseText":{"id":"a1","message":"Prompt rejected","name":"invalid_prompts",
        "hint":"x"},"statusCode":400,"artifacts":[]})";
    const auto record = APIErrorModel::fromJson(body);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->statusCode, 400);
    EXPECT_EQ(record->responseText, (APIResponseText{QStringLiteral("a1"), QStringLiteral("Prompt rejected"),
                                                     QStringLiteral("invalid_prompts")}));
}

TEST(APIErrorModel, EveryKeyIsRequiredWithItsType)
{
    // Each body breaks exactly one rule. The parse must give nothing at all rather than a partly
    // filled record. For example, 400.5 shows that the status code must be a whole number, and
    // "400" shows that it must not be a string.
    const struct
    {
        QByteArray body;
        const char *why;
    } cases[] = {
        {R"({"responseText":{"id":"a","name":"n"},"statusCode":400})", "message missing"},
        {R"({"responseText":{"id":"a","message":"m"},"statusCode":400})", "name missing"},
        {R"({"responseText":{"message":"m","name":"n"},"statusCode":400})", "id missing"},
        {R"({"responseText":{"id":"a","message":null,"name":"n"},"statusCode":400})", "message null"},
        {R"({"responseText":{"id":1,"message":"m","name":"n"},"statusCode":400})", "id a number"},
        {R"({"responseText":{"id":"a","message":"m","name":"n"},"statusCode":"400"})", "status a string"},
        {R"({"responseText":{"id":"a","message":"m","name":"n"},"statusCode":400.5})", "status a fraction"},
        {R"({"responseText":{"id":"a","message":"m","name":"n"},"statusCode":null})", "status null"},
        {R"({"responseText":{"id":"a","message":"m","name":"n"}})", "status missing"},
        {R"({"responseText":"bad prompt","statusCode":400})", "responseText a string"},
        {R"({"statusCode":400})", "responseText missing"},
        {R"({"artifacts":[]})", "a reply"},
        {R"([{"statusCode":400}])", "an array"},
        {"", "no body"},
        {"Internal Server Error", "not JSON"},
    };
    for (const auto &c : cases) {
        // The case's reason is printed so that a failing entry can be told apart in the loop.
        EXPECT_EQ(APIErrorModel::fromJson(c.body), std::nullopt) << c.why;
    }
}

TEST(APIErrorModel, RecordsAreEqualByStatusCodeAlone)
{
    // The messages differ but the records compare equal, because only statusCode is compared.
    // APIResponseText, by contrast, compares its fields, as the changed name on the next line
    // shows.
    EXPECT_EQ(errorRecord(400, "first"), errorRecord(400, "second"));
    EXPECT_FALSE(errorRecord(400, "same") == errorRecord(500, "same"));
    EXPECT_FALSE((APIResponseText{QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("n")}) ==
                 (APIResponseText{QStringLiteral("a"), QStringLiteral("m"), QStringLiteral("other")}));
}

TEST(APIError, EqualityFollowsTheCaseAndWhatItCarries)
{
    // The cases cover the same kind with the same or a different payload, different kinds with the
    // same text, and stability errors whose record differs by message, by status code or by shown
    // text.
    const struct
    {
        APIError a;
        APIError b;
        bool equal;
    } cases[] = {
        {APIError::customError(QStringLiteral("x")), APIError::customError(QStringLiteral("x")), true},
        {APIError::customError(QStringLiteral("x")), APIError::customError(QStringLiteral("y")), false},
        {APIError::invalidResponse(QStringLiteral("x")), APIError::invalidResponse(QStringLiteral("x")),
         true},
        {APIError::invalidResponse(QStringLiteral("x")), APIError::customError(QStringLiteral("x")), false},
        {APIError::invalidData(), APIError::invalidData(), true},
        {APIError::stabilityError(errorRecord(400, "a"), QStringLiteral("shown")),
         APIError::stabilityError(errorRecord(400, "b"), QStringLiteral("shown")), true},
        {APIError::stabilityError(errorRecord(400, "a"), QStringLiteral("shown")),
         APIError::stabilityError(errorRecord(400, "a"), QStringLiteral("other")), false},
        {APIError::stabilityError(errorRecord(400, "a"), QStringLiteral("shown")),
         APIError::stabilityError(errorRecord(500, "a"), QStringLiteral("shown")), false},
        {APIError::customError(QStringLiteral("shown")),
         APIError::stabilityError(errorRecord(400, "a"), QStringLiteral("shown")), false},
        {APIError::customError(QString()), APIError::invalidData(), false},
    };
    for (const auto &c : cases) {
        // Kinds are printed as integers next to both messages, so a failing pair can be
        // identified.
        EXPECT_EQ(c.a == c.b, c.equal)
            << static_cast<int>(c.a.kind()) << " vs " << static_cast<int>(c.b.kind()) << ": "
            << c.a.message().toStdString() << " / " << c.b.message().toStdString();
    }
}

TEST(APIError, CarriesTheTextToShowAndTheBackendRecord)
{
    // message() is the text shown to the user ("Try later"), not the backend's "slow down". The
    // backend record is reached through model().
    const APIError error =
        APIError::stabilityError(errorRecord(429, "slow down"), QStringLiteral("Try later"));
    EXPECT_EQ(error.kind(), APIError::Kind::stabilityError);
    EXPECT_EQ(error.message(), QStringLiteral("Try later"));
    ASSERT_TRUE(error.model().has_value());
    EXPECT_EQ(error.model()->statusCode, 429);

    // A custom error carries no backend record.
    EXPECT_EQ(APIError::customError(QStringLiteral("Something went wrong")).model(), std::nullopt);
}

TEST(Result, HoldsEitherTheReplyOrTheError)
{
    // The first field (artifacts) is left empty; only translatedPrompt is checked.
    const TextToImageServiceResponse reply{{}, QStringLiteral("a cat")};
    const Result<TextToImageServiceResponse> success(reply);
    ASSERT_TRUE(success);
    EXPECT_EQ(success.value().translatedPrompt, QStringLiteral("a cat"));

    const Result<TextToImageServiceResponse> failure(APIError::customError(QStringLiteral("x")));
    ASSERT_FALSE(failure);
    EXPECT_EQ(failure.reason(), APIError::customError(QStringLiteral("x")));
    // A success and a failure never compare equal.
    EXPECT_FALSE(success == failure);
}
