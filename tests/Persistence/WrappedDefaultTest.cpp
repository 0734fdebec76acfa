/*
 * Tests the wrappers that bind one key of a FileDefaults store to a typed value: WrappedDefault,
 * which has a registered default, and WrappedDefaultOptional, which has none. Each test opens a
 * store on a folder under the test's data folder, writes and reads through wrappers, and checks
 * what the store holds and what the projected publisher sends to its subscribers. A store opened
 * again on the same folder stands for the app's next run. The serialization tests pass many value
 * kinds through a helper that writes each one and reads it back in both runs.
 */
#include "Persistence/WrappedDefault.h"

#include "Persistence/WrappedDefaultOptional.h"
#include "Platform/Foundation/FileDefaults.h"
#include "PrintTo.h"

#include <QDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QString defaultsFolder()
{
    return QDir(qEnvironmentVariable("VESK_DATA_DIR")).filePath(QStringLiteral("Wrapped"));
}

enum class Shade : qint8
{
    // The raw values are not consecutive; the stored form of darker is checked to be 7.
    dark = 1,
    darker = 7
};

// Writes the value through a wrapper on one store, and reads it through another wrapper on
// the same store and on a new store on the same folder, as the next run would.
template <typename T>
std::pair<std::optional<T>, std::optional<T>> inThisAndTheNextRun(const T &value)
{
    std::optional<T> thisRun;
    {
        FileDefaults store(defaultsFolder());
        WrappedDefaultOptional<T>(QStringLiteral("value"), &store).setWrappedValue(value);
        // A second wrapper on the same key reads the value, so the check does not depend on the
        // wrapper that did the write.
        thisRun = WrappedDefaultOptional<T>(QStringLiteral("value"), &store).wrappedValue();
    }
    FileDefaults store(defaultsFolder());
    return {thisRun, WrappedDefaultOptional<T>(QStringLiteral("value"), &store).wrappedValue()};
}

// Each value comes back, in this run and in the next.
template <typename... T>
void expectEachComesBack(const T &...values)
{
    const auto expectComesBack = [](const auto &value) {
        // Both the same-run value and the next-run value must equal the written one.
        EXPECT_EQ(inThisAndTheNextRun(value), std::pair(std::optional(value), std::optional(value)));
    };
    (expectComesBack(values), ...);
}

} // namespace

TEST(WrappedDefault, AStoredValueBeatsTheRegisteredDefaultAndThePublisherStartsWithIt)
{
    FileDefaults store(defaultsFolder());
    // The stored false must win over the registered true, and a new subscriber gets the current
    // value at once, so published starts as [false].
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
        // While the wrapper lives, the registered default is visible through the store's object().
        EXPECT_EQ(store.object(QStringLiteral("enableHaptics")), QVariant(true));
        // Writing another key gives the store a write to keep, yet the reopened store must still
        // have no enableHaptics: the default is never among what it reads.
        store.setObject(QStringLiteral("other"), 1);
    }
    FileDefaults reopened(defaultsFolder());
    EXPECT_FALSE(reopened.object(QStringLiteral("enableHaptics")).isValid());
}

TEST(WrappedDefault, EveryWriteIsPublishedToEveryCopyEvenWhenTheValueIsUnchanged)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<qint64> counter(0, QStringLiteral("counter"), &store);
    // The copy shares its publisher with counter, so the copy's subscriber sees counter's writes:
    // the initial 0, then 5, 5 again although it is unchanged, then 6.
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

    // A write made directly on the store is read by the wrapper but not published, so published
    // keeps only the initial false.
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
        // The subscription ends when this object is destroyed: true arrives inside the scope, and
        // the later false does not.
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
    // Assigning replaces and destroys the first subscription, so first keeps only its initial
    // false.
    subscription = flag.projectedValue().subscribe([&second](const bool &v) { second.append(v); });

    flag.setWrappedValue(true);
    EXPECT_EQ(first, QList<bool>{false});
    EXPECT_EQ(second, (QList<bool>{false, true}));
}

TEST(WrappedDefault, ASubscriptionEndedWhileAValueIsDeliveredGetsNothingMore)
{
    FileDefaults store(defaultsFolder());
    const WrappedDefault<bool> flag(false, QStringLiteral("flag"), &store);
    // Held in an optional so that first's callback can reset it in the middle of delivering true.
    std::optional<ValuePublisher<bool>::Subscription> later;
    QList<bool> laterValues;
    const auto first = flag.projectedValue().subscribe([&later](const bool &v) {
        if (v) {
            later.reset();
        }
    });
    later = flag.projectedValue().subscribe([&laterValues](const bool &v) { laterValues.append(v); });

    flag.setWrappedValue(true);
    // Once first ends later during the delivery of true, later must not receive that true, so it
    // keeps only its initial false.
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
    // Writing nullopt removes the key from the store, and it is published like any other value:
    // nullopt, "Vesk", nullopt.
    name.setWrappedValue(std::nullopt);

    EXPECT_EQ(name.wrappedValue(), std::nullopt);
    EXPECT_FALSE(store.object(QStringLiteral("name")).isValid());
    EXPECT_EQ(published, (QList<std::optional<QString>>{std::nullopt, QStringLiteral("Vesk"), std::nullopt}));
}

TEST(UserDefaultsSerializable, EveryKindComesBackInTheRunAndInTheNextRun)
{
    // The milliseconds, the UTC offset of -3600 seconds and the time zone of 19800 seconds check
    // that sub-second time and offsets survive.
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    // The qint64 is one past -2^53, which a double cannot hold exactly, and quint64's maximum is
    // above qint64's. 0.1f and 0.1 tell float from double, and the empty string, the empty list
    // and the list holding one null string check empty values.
    expectEachComesBack(true, false, QByteArray("\x00\xff", 2), qint64(-9'007'199'254'740'993),
                        std::numeric_limits<quint64>::max(), 0.1f, 0.1, QStringLiteral("Sí ✓"), QString(),
                        QUrl(QStringLiteral("https://example.org/a b")), moment,
                        moment.toOffsetFromUtc(-3600), moment.toTimeZone(QTimeZone(19800)),
                        QList<qint64>{3, 1, 2}, QList<qint64>{}, QList<QString>{QString()},
                        QSet<QString>{QStringLiteral("a"), QStringLiteral("b")},
                        QMap<QString, double>{{QStringLiteral("x"), 1.5}}, Shade::darker);
}

TEST(UserDefaultsSerializable, StoresASetAsAListAndAnEnumerationAsItsRawValue)
{
    FileDefaults store(defaultsFolder());
    WrappedDefaultOptional<QSet<QString>>(QStringLiteral("set"), &store)
        .setWrappedValue(QSet<QString>{QStringLiteral("a"), QStringLiteral("b")});
    const QVariant set = store.object(QStringLiteral("set"));
    // A set of two strings is stored as a list of two items.
    EXPECT_EQ(set.typeId(), QMetaType::QVariantList);
    EXPECT_EQ(set.toList().size(), 2);

    WrappedDefaultOptional<Shade>(QStringLiteral("shade"), &store).setWrappedValue(Shade::darker);
    EXPECT_EQ(store.object(QStringLiteral("shade")).toInt(), 7);
}
