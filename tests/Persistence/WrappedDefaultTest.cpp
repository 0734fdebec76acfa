#include "Persistence/WrappedDefault.h"

#include "Persistence/WrappedDefaultOptional.h"
#include "Platform/Foundation/FileDefaults.h"
#include "PrintTo.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString defaultsFolder()
{
    return QDir(qEnvironmentVariable("VESK_DATA_DIR")).filePath(QStringLiteral("Wrapped"));
}

enum class Shade : qint8
{
    dark = 1,
    darker = 7
};

// Writes the value through one store and reads it through a wrapper on a new store on
// the same folder, as the next run would.
template <typename T>
std::optional<T> throughANewRun(const T &value)
{
    {
        FileDefaults store(defaultsFolder());
        WrappedDefaultOptional<T>(QStringLiteral("value"), &store).setWrappedValue(value);
    }
    FileDefaults store(defaultsFolder());
    return WrappedDefaultOptional<T>(QStringLiteral("value"), &store).wrappedValue();
}

} // namespace

TEST(WrappedDefault, AStoredValueBeatsTheRegisteredDefaultAndThePublisherStartsWithIt)
{
    FileDefaults store(defaultsFolder());
    store.setObject(QStringLiteral("enableHaptics"), false);

    const WrappedDefault<bool> flag(true, QStringLiteral("enableHaptics"), &store);
    EXPECT_FALSE(flag.wrappedValue());
    QList<bool> published;
    const auto subscription =
        flag.projectedValue().subscribe([&published](const bool &v) { published.append(v); });
    EXPECT_EQ(published, QList<bool>{false});
}

TEST(WrappedDefault, TheRegisteredDefaultAnswersUntilAWriteAndIsNeverStored)
{
    {
        FileDefaults store(defaultsFolder());
        const WrappedDefault<bool> flag(true, QStringLiteral("enableHaptics"), &store);
        EXPECT_TRUE(flag.wrappedValue());
        EXPECT_EQ(store.object(QStringLiteral("enableHaptics")), QVariant(true));
        store.setObject(QStringLiteral("other"), 1);
    }
    FileDefaults reopened(defaultsFolder());
    EXPECT_FALSE(reopened.object(QStringLiteral("enableHaptics")).isValid());
}

TEST(WrappedDefault, EveryWriteIsPublishedToEveryCopyEvenWhenTheValueIsUnchanged)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<qint64> counter(0, QStringLiteral("counter"), &store);
    const WrappedDefault<qint64> copy = counter;
    QList<qint64> published;
    const auto subscription =
        copy.projectedValue().subscribe([&published](const qint64 &v) { published.append(v); });

    counter.setWrappedValue(5);
    counter.setWrappedValue(5);
    copy.setWrappedValue(6);

    EXPECT_EQ(published, (QList<qint64>{0, 5, 5, 6}));
    EXPECT_EQ(counter.wrappedValue(), 6);
}

TEST(WrappedDefault, AValueStoredByOtherMeansIsReadButNotPublished)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<bool> flag(false, QStringLiteral("hasCompletedOnboarding"), &store);
    QList<bool> published;
    const auto subscription =
        flag.projectedValue().subscribe([&published](const bool &v) { published.append(v); });

    store.setObject(QStringLiteral("hasCompletedOnboarding"), true);

    EXPECT_TRUE(flag.wrappedValue());
    EXPECT_EQ(published, QList<bool>{false});
}

TEST(WrappedDefault, ASubscriptionEndsWhenItIsDropped)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<bool> flag(false, QStringLiteral("flag"), &store);
    QList<bool> published;
    {
        const auto subscription =
            flag.projectedValue().subscribe([&published](const bool &v) { published.append(v); });
        flag.setWrappedValue(true);
    }
    flag.setWrappedValue(false);
    EXPECT_EQ(published, (QList<bool>{false, true}));
}

TEST(WrappedDefault, ASubscriptionThatIsReplacedEnds)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<bool> flag(false, QStringLiteral("flag"), &store);
    QList<bool> first;
    QList<bool> second;
    auto subscription = flag.projectedValue().subscribe([&first](const bool &v) { first.append(v); });
    subscription = flag.projectedValue().subscribe([&second](const bool &v) { second.append(v); });

    flag.setWrappedValue(true);
    EXPECT_EQ(first, QList<bool>{false});
    EXPECT_EQ(second, (QList<bool>{false, true}));
}

TEST(WrappedDefault, ASubscriptionEndedWhileAValueIsDeliveredGetsNothingMore)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<bool> flag(false, QStringLiteral("flag"), &store);
    std::optional<ValuePublisher<bool>::Subscription> later;
    QList<bool> laterValues;
    const auto first = flag.projectedValue().subscribe([&later](const bool &v) {
        if (v) {
            later.reset();
        }
    });
    later = flag.projectedValue().subscribe([&laterValues](const bool &v) { laterValues.append(v); });

    flag.setWrappedValue(true);
    EXPECT_EQ(laterValues, QList<bool>{false});
}

TEST(WrappedDefaultOptional, WritingNoValueRemovesTheKey)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefaultOptional<QString> name(QStringLiteral("name"), &store);
    EXPECT_EQ(name.wrappedValue(), std::nullopt);
    QList<std::optional<QString>> published;
    const auto subscription = name.projectedValue().subscribe(
        [&published](const std::optional<QString> &v) { published.append(v); });

    name.setWrappedValue(QStringLiteral("Vesk"));
    EXPECT_EQ(name.wrappedValue(), QStringLiteral("Vesk"));
    name.setWrappedValue(std::nullopt);

    EXPECT_EQ(name.wrappedValue(), std::nullopt);
    EXPECT_FALSE(store.object(QStringLiteral("name")).isValid());
    EXPECT_EQ(published, (QList<std::optional<QString>>{std::nullopt, QStringLiteral("Vesk"), std::nullopt}));
}

TEST(UserDefaultsSerializable, EveryKindComesBackInTheNextRun)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    EXPECT_EQ(throughANewRun(true), true);
    EXPECT_EQ(throughANewRun(false), false);
    EXPECT_EQ(throughANewRun(qint64(-9'007'199'254'740'993)), qint64(-9'007'199'254'740'993));
    EXPECT_EQ(throughANewRun(std::numeric_limits<quint64>::max()), std::numeric_limits<quint64>::max());
    EXPECT_EQ(throughANewRun(0.1f), 0.1f);
    EXPECT_EQ(throughANewRun(0.1), 0.1);
    EXPECT_EQ(throughANewRun(QStringLiteral("Sí ✓")), QStringLiteral("Sí ✓"));
    EXPECT_EQ(throughANewRun(QString()), QString());
    EXPECT_EQ(throughANewRun(QUrl(QStringLiteral("https://example.org/a b"))),
              QUrl(QStringLiteral("https://example.org/a b")));
    EXPECT_EQ(throughANewRun(QByteArray("\x00\xff", 2)), QByteArray("\x00\xff", 2));
    EXPECT_EQ(throughANewRun(moment), moment);
    EXPECT_EQ(throughANewRun(QList<qint64>{3, 1, 2}), (QList<qint64>{3, 1, 2}));
    EXPECT_EQ(throughANewRun(QList<qint64>{}), QList<qint64>{});
    EXPECT_EQ(throughANewRun(QList<QString>{QString()}), QList<QString>{QString()});
    EXPECT_EQ(throughANewRun(QSet<QString>{QStringLiteral("a"), QStringLiteral("b")}),
              (QSet<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(throughANewRun(QMap<QString, double>{{QStringLiteral("x"), 1.5}}),
              (QMap<QString, double>{{QStringLiteral("x"), 1.5}}));
    EXPECT_EQ(throughANewRun(Shade::darker), Shade::darker);
}

TEST(UserDefaultsSerializable, StoresASetAsAListAndAnEnumerationAsItsRawValue)
{
    FileDefaults store(defaultsFolder());
    WrappedDefaultOptional<QSet<QString>>(QStringLiteral("set"), &store)
        .setWrappedValue(QSet<QString>{QStringLiteral("a"), QStringLiteral("b")});
    const QVariant set = store.object(QStringLiteral("set"));
    EXPECT_EQ(set.typeId(), QMetaType::QVariantList);
    EXPECT_EQ(set.toList().size(), 2);

    WrappedDefaultOptional<Shade>(QStringLiteral("shade"), &store).setWrappedValue(Shade::darker);
    EXPECT_EQ(store.object(QStringLiteral("shade")).toInt(), 7);
}
