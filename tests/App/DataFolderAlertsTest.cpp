#include "App/DataFolderAlerts.h"

#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controls/LabelLines.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Seventy letters, with hyphens where a line could break.
const QString longMachineName = u"render-farm-node-17-of-the-rendering-cluster-in-the-basement-room-b127"_s;

// Every alert of the data folder, in every interface language.
class DataFolderAlertMessages : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        ASSERT_TRUE(Fonts::load());
        // The look is made on first use; here that is after the fonts are in.
        AlertController::look() = AlertController::Look();
    }
    void TearDown() override
    {
        PreferredLanguages::setOverride(QStringList{u"en-US"_s});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        Animator::shared().setInstant(false);
    }

    static void speak(AppLanguage language)
    {
        PreferredLanguages::setOverride(QStringList{language.code()});
        QGuiApplication::setLayoutDirection(language.layoutDirection());
    }

    // The message's label of the alert, shown alone in a phone's window.
    QLabel *show(AlertController *alert)
    {
        m_window = std::make_unique<Window>(DeviceProfile::phone());
        auto *root = new ViewController;
        m_window->setRootViewController(root);
        m_window->show();
        root->present(alert, false);
        return alert->view()->findChild<QLabel *>(u"alertMessage"_s);
    }

private:
    std::unique_ptr<Window> m_window;
};

// The lines of a label's text as it is drawn at its width.
QStringList linesOf(const QLabel &label)
{
    return LabelLines(label.text(), label.font(), 0.0, label.contentsRect().width()).texts();
}

// What a reader sees of a text: no marks that only steer the layout, and a space for each
// kind of space.
QString seen(QString text)
{
    text.remove(QChar(0x2060)).remove(QChar(0x2066)).remove(QChar(0x2069));
    text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return text;
}

// The name as the sentence of `key` puts it: with what stands between it and the words
// around it (quotes, their spaces, a stop).
QString nameInItsMarks(const QString &key, const QString &name)
{
    const QString sentence = localizedString(key);
    const qsizetype at = sentence.indexOf(u"%1"_s);
    qsizetype start = at;
    while (start > 0 && !sentence.at(start - 1).isLetterOrNumber()) {
        --start;
    }
    qsizetype end = at + 2;
    while (end < sentence.size() && !sentence.at(end).isLetterOrNumber()) {
        ++end;
    }
    return sentence.mid(start, end - start).trimmed().replace(u"%1"_s, name);
}

} // namespace

// A machine's name has nowhere to break: in every language it stands on one line with the
// marks the sentence puts around it, cut with an ellipsis to fit there.
TEST_F(DataFolderAlertMessages, AMachineNameStaysWholeOnOneLineWithItsMarksInEveryLanguage)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.code().toStdString());
        speak(language);
        const QLabel *label = show(DataFolderAlerts::alreadyOpen(longMachineName, {}));
        ASSERT_NE(label, nullptr);
        const QString message = label->text();
        const qsizetype start = message.indexOf(QChar(0x2066)) + 1;
        const QString shown = seen(message.mid(start, message.indexOf(QChar(0x2069)) - start));
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << message.toStdString();
        EXPECT_TRUE(longMachineName.startsWith(shown.chopped(1))) << shown.toStdString();
        const QString whole = nameInItsMarks(u"launch.alreadyOpenOn"_s, shown);
        const QStringList lines = linesOf(*label);
        EXPECT_TRUE(
            std::ranges::any_of(lines, [&](const QString &line) { return seen(line).contains(whole); }))
            << whole.toStdString() << " in " << testing::PrintToString(lines);
    }
}

// Every line of every alert of the data folder, in every language, stands inside the
// message's box: the marks above and below the letters of a fallback font (Arabic)
// included, and a name as long as one may be.
TEST_F(DataFolderAlertMessages, NoLineOfAMessageIsCutInAnyLanguage)
{
    const struct
    {
        const char *alert;
        std::function<AlertController *()> make;
    } alerts[] = {
        {"open here", [] { return DataFolderAlerts::alreadyOpen({}, {}); }},
        {"open elsewhere", [] { return DataFolderAlerts::alreadyOpen(longMachineName, {}); }},
        {"unusable",
         [] { return DataFolderAlerts::unusable(u"/media/stick/Vesk"_s, u"Permission denied"_s, {}); }},
        {"lock file busy",
         [] { return DataFolderAlerts::busy(u"/media/stick/Vesk"_s, DataFolderAlerts::Busy::lockFile, {}); }},
        {"files busy",
         [] {
             return DataFolderAlerts::busy(u"/media/stick/Vesk"_s, DataFolderAlerts::Busy::storedValues, {});
         }},
        {"lock lost", [] { return DataFolderAlerts::lockLost(u"/media/stick/Vesk"_s, {}); }},
    };
    for (const AppLanguage language : AppLanguage::allCases()) {
        speak(language);
        for (const auto &alert : alerts) {
            SCOPED_TRACE(language.code().toStdString() + " " + alert.alert);
            const QLabel *label = show(alert.make());
            ASSERT_NE(label, nullptr);
            const QSizeF drawn =
                LabelLines(label->text(), label->font(), 0.0, label->contentsRect().width()).size();
            EXPECT_LE(drawn.width(), label->contentsRect().width());
            EXPECT_LE(drawn.height(), label->contentsRect().height());
        }
    }
}
