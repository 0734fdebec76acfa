/*
 * Checks the app's outside links and its list of other apps. Every page and store address must
 * parse strictly as https on the example domain or one of its subdomains. In each supported
 * language the list must have five apps, each with a name, a subtitle and a 180 by 180 logo. The
 * preferred-language override decides which language's texts come back.
 */
#include "Common/Extension/AppLinks.h"

#include "Localization/AppLanguage.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "PrintTo.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Placeholder values stay on the reserved example domain until a deployment puts its own.
TEST(AppLinks, EveryAddressIsAValidOneOnTheExampleDomain)
{
    const QStringList pages{AppLinks::termsOfUse(),  AppLinks::privacyPolicy(), AppLinks::feedbackForm(),
                            AppLinks::writeReview(), AppLinks::socialProfile(), AppLinks::webPage()};
    QStringList stores;
    for (const AppLinks::OtherApp &app : AppLinks::otherApps()) {
        stores << app.storeAddress;
    }
    // Page and store addresses are checked alike. StrictMode makes a malformed address invalid
    // instead of letting it be tolerated.
    for (const QString &address : pages + stores) {
        const QUrl url(address, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid() && url.scheme() == u"https"_s) << address.toStdString();
        EXPECT_TRUE(url.host() == u"vesk.example"_s || url.host().endsWith(u".vesk.example"_s))
            << address.toStdString();
    }
    EXPECT_EQ(AppLinks::supportMail(), u"support@vesk.example"_s);
}

TEST(AppLinks, FiveOtherAppsWithTheirLogoAndASubtitleInEveryLanguage)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        // With only this language preferred, otherApps gives back its texts.
        PreferredLanguages::setOverride(QStringList{language.code()});
        const QList<AppLinks::OtherApp> apps = AppLinks::otherApps();
        ASSERT_EQ(apps.size(), 5) << language.code().toStdString();
        for (const AppLinks::OtherApp &app : apps) {
            const std::string where = language.code().toStdString() + " " + app.name.toStdString();
            EXPECT_FALSE(app.name.isEmpty()) << where;
            EXPECT_FALSE(app.subtitle.isEmpty()) << where;
            // Each logo named by the app must load as a 180 by 180 image.
            EXPECT_EQ(ImageAssets::image(app.logoName).size(), QSize(180, 180)) << where;
        }
    }
    // In the language the app speaks: the first preferred language it has.
    for (const QStringList &preferred : {QStringList{u"ar-AR"_s}, QStringList{u"ja-JP"_s, u"ar-SA"_s}}) {
        // Both lists must give the Arabic subtitle: ar-AR has a region that is not ar-SA, and in
        // the second list the app takes ar-SA because it does not have ja-JP, the first
        // preference.
        PreferredLanguages::setOverride(preferred);
        EXPECT_EQ(AppLinks::otherApps().first().subtitle, u"ملاحظات يومية هادئة"_s)
            << preferred.join(u',').toStdString();
    }
}
