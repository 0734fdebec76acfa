#include "Scenes/Generate/InputViews/Models/RuleCheck.h"

#include "PrintTo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The check is code: its JSON form holds nothing, and reading any object gives a check
// without code.
TEST(RuleCheck, IsWrittenAsAnEmptyObjectAndReadBackWithoutACheck)
{
    RuleCheck check{[](const QString &text) { return !text.isEmpty(); }};
    JsonWriter json;
    check.write(json);
    EXPECT_EQ(json.bytes(), "{}");

    for (const char *stored : {"{}", "{\"completion\":true,\"limit\":600}"}) {
        const std::optional<RuleCheck> read = RuleCheck::fromJson(QJsonDocument::fromJson(stored).object());
        ASSERT_TRUE(read.has_value()) << stored;
        EXPECT_FALSE(read->completion) << stored;
    }
    EXPECT_FALSE(RuleCheck::fromJson(QJsonValue(QStringLiteral("rules"))).has_value());
    EXPECT_FALSE(RuleCheck::fromJson(QJsonValue()).has_value());
}
