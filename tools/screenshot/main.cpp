// vesk-screenshot: renders chosen screens and states to PNG files, offscreen.
//   vesk-screenshot --out DIR [--scene NAME] [--device phone|tablet] [--language en-US|ar-AR]
// Without a scene, device or language it renders every one of them.

#include "CollectionScenes.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "ControlDemoScenes.h"
#include "DemoScenes.h"
#include "DiscoverScenes.h"
#include "EffectDemoScenes.h"
#include "GenerateScenes.h"
#include "ListDemoScenes.h"
#include "OnboardingScenes.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/SystemTranslations.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PopupScenes.h"
#include "PromptBuilderScenes.h"
#include "ResultScenes.h"
#include "ScenePage.h"
#include "SettingsScenes.h"
#include "SpareComponentScenes.h"
#include "TextScanScenes.h"
#include "ToastScenes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Shot
{
    ScreenshotScene scene;
    QString device;
    QString language;
};

bool render(const Shot &shot, const QDir &output)
{
    PreferredLanguages::setOverride(QStringList{shot.language});
    PlatformTexts::install();
    const bool rightToLeft = shot.language.startsWith(QLatin1String("ar"));
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    Window window(shot.device == QLatin1String("tablet") ? DeviceProfile::tablet() : DeviceProfile::phone());
    window.setBackgroundColor(AppColors::primaryBackground());
    window.show();
    shot.scene.build(window);
    settle();
    const QString file =
        output.filePath(QStringLiteral("%1-%2-%3.png").arg(shot.scene.name, shot.device, shot.language));
    return window.grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
                                       QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption sceneOption(QStringLiteral("scene"), QStringLiteral("One scene by name."),
                                         QStringLiteral("name"));
    const QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("phone or tablet."),
                                          QStringLiteral("device"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("en-US or ar-AR."),
                                            QStringLiteral("code"));
    parser.addOptions({outOption, sceneOption, deviceOption, languageOption});
    parser.process(app);

    // The app reads its texts once per run (as the phone does), so each language gets a
    // run of its own: without one asked for, the tool runs itself once per language.
    if (!parser.isSet(languageOption)) {
        const QStringList arguments = app.arguments().mid(1);
        int failures = 0;
        for (const QString &language : {QStringLiteral("en-US"), QStringLiteral("ar-AR")}) {
            failures +=
                QProcess::execute(app.applicationFilePath(),
                                  arguments + QStringList{QStringLiteral("--language"), language}) != 0;
        }
        return failures == 0 ? 0 : 1;
    }

    // Screens are pictured at rest: every animation ends at once. The data and home
    // folders are scratch ones, so no user data is read or written, and a file chooser
    // shows none.
    Animator::shared().setInstant(true);
    Fonts::load();
    SystemTranslations::install(parser.value(languageOption));
    AppColors::registerNamedColors();
    QTemporaryDir data;
    qputenv("VESK_DATA_DIR", data.path().toUtf8());
    const QTemporaryDir scratch;
    const QString home = QDir(scratch.path()).filePath(QStringLiteral("vesk"));
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toUtf8());

    QList<ScreenshotScene> scenes = demoScenes();
    scenes += controlDemoScenes();
    scenes += effectDemoScenes();
    scenes += generateScenes();
    scenes += textScanScenes();
    scenes += resultScenes();
    scenes += settingsScenes();
    scenes += discoverScenes();
    scenes += collectionScenes();
    scenes += listDemoScenes();
    scenes += onboardingScenes();
    scenes += popupScenes();
    scenes += promptBuilderScenes();
    scenes += toastScenes();
    scenes += spareComponentScenes();
    if (parser.isSet(sceneOption)) {
        scenes.removeIf(
            [&](const ScreenshotScene &scene) { return scene.name != parser.value(sceneOption); });
    }
    const QStringList devices = parser.isSet(deviceOption)
                                    ? QStringList{parser.value(deviceOption)}
                                    : QStringList{QStringLiteral("phone"), QStringLiteral("tablet")};
    const QString language = parser.value(languageOption);
    QTextStream err(stderr);
    if (scenes.isEmpty()) {
        err << "vesk-screenshot: no scene named " << parser.value(sceneOption) << Qt::endl;
        return 2;
    }
    QDir output(parser.value(outOption));
    output.mkpath(QStringLiteral("."));
    int failures = 0;
    for (const ScreenshotScene &scene : scenes) {
        for (const QString &device : devices) {
            if (!render({scene, device, language}, output)) {
                err << "vesk-screenshot: could not write " << scene.name << Qt::endl;
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
