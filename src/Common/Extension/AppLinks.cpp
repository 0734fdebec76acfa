/*
 * Reads a bundled JSON object once, on first use, and answers each link with the string under its
 * key. otherApps builds one entry per array element and picks each subtitle by the interface
 * language, with English as the fallback.
 */
#include "AppLinks.h"

#include "Localization/AppLanguage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QJsonObject &links()
{
    // A missing or unreadable resource, or JSON that is not an object, leaves an empty object, so
    // every lookup yields an empty string.
    static const QJsonObject object = [] {
        QFile file(u":/data/appLinks.json"_s);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }();
    return object;
}

QString text(const QString &key)
{
    // A missing key or a non-string value gives an empty string.
    return links().value(key).toString();
}

} // namespace

QString AppLinks::termsOfUse()
{
    return text(u"termsOfUse"_s);
}

QString AppLinks::privacyPolicy()
{
    return text(u"privacyPolicy"_s);
}

QString AppLinks::feedbackForm()
{
    return text(u"feedbackForm"_s);
}

QString AppLinks::writeReview()
{
    return text(u"writeReview"_s);
}

QString AppLinks::socialProfile()
{
    return text(u"socialProfile"_s);
}

QString AppLinks::webPage()
{
    return text(u"webPage"_s);
}

QString AppLinks::supportMail()
{
    return text(u"supportMail"_s);
}

QList<AppLinks::OtherApp> AppLinks::otherApps()
{
    // Read on each call, so the list follows the interface language in force at that moment.
    const QString language = AppLanguage::interfaceLanguage().code();
    const QString english = AppLanguage(AppLanguage::english).code();
    QList<OtherApp> apps;
    // A missing or non-array otherApps value gives an empty list; an entry that is not an object
    // still adds an app whose fields are all empty.
    for (const QJsonValue &entry : links().value(u"otherApps"_s).toArray()) {
        const QJsonObject app = entry.toObject();
        const QJsonObject subtitles = app.value(u"subtitle"_s).toObject();
        // When the subtitle object has only the English code, that text is used; when it has
        // neither code, the subtitle is empty.
        apps.append({app.value(u"name"_s).toString(),
                     subtitles.value(language).toString(subtitles.value(english).toString()),
                     app.value(u"logo"_s).toString(), app.value(u"store"_s).toString()});
    }
    return apps;
}
