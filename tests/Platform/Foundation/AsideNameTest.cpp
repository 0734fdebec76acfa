#include "Platform/Foundation/AsideName.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

// Names made here read back as they were made, and only such names read as kept aside: a
// key or file of the app's own is never taken for a copy.
TEST(AsideName, ReadsBackWhatItMakesAndNothingElse)
{
    const AsideName made[] = {
        {QStringLiteral("textToImageArtModels"), AsideName::unreadable, 1},
        {QStringLiteral("/data/Defaults/set%2Fa.value"), AsideName::unreadable, 12},
        {QStringLiteral("Defaults.data"), AsideName::migrated, 3},
        {QStringLiteral("set.unreadable.2"), AsideName::unreadable, 999999999},
    };
    for (const AsideName &name : made) {
        const std::optional<AsideName> read = AsideName::parse(name.text());
        ASSERT_TRUE(read) << name.text().toStdString();
        EXPECT_EQ(read->name, name.name);
        EXPECT_EQ(read->reason, name.reason);
        EXPECT_EQ(read->number, name.number);
    }
    EXPECT_EQ((AsideName{QStringLiteral("set"), AsideName::unreadable, 4}.text()),
              QStringLiteral("set.unreadable.4"));

    for (const char *other :
         {"sessionCount", "set.value", "set.unreadable", "set.unreadable.", "set.unreadable.0",
          "set.unreadable.01", "set.unreadable.-1", "set.unreadable.1x", "set..1", ".unreadable.1",
          "set.unreadable.1.value", "set.unreadable.1.names", "set.value.partial-k3j2",
          "set.unreadable.1234567890"}) {
        EXPECT_FALSE(AsideName::parse(QString::fromLatin1(other))) << other;
    }
}
