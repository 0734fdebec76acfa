#include "DataFolderAlerts.h"

#include "Localization/Localization.h"
#include "Platform/UI/Controllers/AlertController.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// A path, a machine's name or the system's words read left to right inside any sentence:
// in a right-to-left one, their slashes and stops would move to the other end.
QString leftToRight(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

// `sentence` with its %1 replaced by `name`, which has nowhere to break: the name and the
// marks the language puts right around it (quotes, their spaces, a stop; everything up to
// the words beside it) stay together on one line, the name cut to fit there.
QString withNameOnOneLine(const QString &sentence, const QString &name)
{
    const qsizetype at = sentence.indexOf(u"%1"_s);
    qsizetype start = at;
    while (start > 0 && !sentence.at(start - 1).isLetterOrNumber()) {
        --start;
    }
    qsizetype end = at + 2;
    while (end < sentence.size() && !sentence.at(end).isLetterOrNumber()) {
        ++end;
    }
    // A space between the marks and a word is where the line may break.
    while (start < at && sentence.at(start).isSpace()) {
        ++start;
    }
    while (end > at + 2 && sentence.at(end - 1).isSpace()) {
        --end;
    }
    const QString before = sentence.sliced(start, at - start);
    const QString after = sentence.sliced(at + 2, end - at - 2);
    const QString shown = leftToRight(AlertController::elidedToOneLine(name, before, after));
    return formatText(sentence.first(start) + u"%1"_s + sentence.sliced(end),
                      {AlertController::unbreakable(before + shown + after)});
}

AlertController *appAlert(const QString &message, std::function<void()> ok)
{
    auto *alert = new AlertController(localizedString(u"appName"_s), message, AlertController::Style::alert);
    alert->addAction({localizedString(u"OK"_s), AlertController::ActionStyle::defaultStyle, std::move(ok)});
    return alert;
}

QString shownPath(const QString &folder)
{
    return leftToRight(QDir::toNativeSeparators(folder));
}

// The folder cannot be used, for `reason` as it is shown.
AlertController *unusableFor(const QString &folder, const QString &reason, std::function<void()> ok)
{
    return appAlert(localizedFormat(u"launch.dataFolderUnusable"_s, {shownPath(folder), reason}),
                    std::move(ok));
}

} // namespace

AlertController *DataFolderAlerts::alreadyOpen(const QString &machine, std::function<void()> ok)
{
    if (machine.isEmpty()) {
        return appAlert(localizedString(u"launch.alreadyOpen"_s), std::move(ok));
    }
    return appAlert(withNameOnOneLine(localizedString(u"launch.alreadyOpenOn"_s), machine), std::move(ok));
}

AlertController *DataFolderAlerts::unusable(const QString &folder, const QString &problem,
                                            std::function<void()> ok)
{
    return unusableFor(folder, leftToRight(problem), std::move(ok));
}

AlertController *DataFolderAlerts::busy(const QString &folder, Busy what, std::function<void()> ok)
{
    // The app's own words, in the sentence's language and direction.
    const QString reason =
        localizedString(what == Busy::lockFile ? u"launch.lockFileBusy"_s : u"launch.filesBusy"_s);
    return unusableFor(folder, reason, std::move(ok));
}

AlertController *DataFolderAlerts::lockLost(const QString &folder, std::function<void()> ok)
{
    return appAlert(localizedFormat(u"dataFolder.lockLost"_s, {shownPath(folder)}), std::move(ok));
}
