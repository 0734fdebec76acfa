// vesk-screenshot: renders chosen screens and states to PNG files, offscreen.
//   vesk-screenshot --out DIR [--scene NAME] [--device phone|tablet] [--language en-US|ar-AR]
//   vesk-screenshot --check-labels [--scene NAME] [--device phone|tablet] [--language en-US|ar-AR]
//   vesk-screenshot --out DIR --scroll-frames N [--scene NAME] ...
// Without a scene, device or language it renders every one of them. With --check-labels
// it writes no picture: it names every label whose text is cut by its box, and fails
// when there is one. With --scroll-frames it writes, for each shot, the frames shown while
// the screen's largest list scrolls down N steps of fast flicks
// (NAME-DEVICE-LANGUAGE-scrollNN.png), and fails when one differs from the window painted
// whole once the pictures the steps asked for have come in.

#include "CollectionScenes.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "ControlDemoScenes.h"
#include "DataFolderScenes.h"
#include "DemoScenes.h"
#include "DiscoverScenes.h"
#include "EffectDemoScenes.h"
#include "GenerateScenes.h"
#include "LabelFitCheck.h"
#include "ListDemoScenes.h"
#include "Localization/AppLanguage.h"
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
#include "ScrollFrames.h"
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
#include <functional>

namespace {

struct Shot
{
    ScreenshotScene scene;
    QString device;
    QString language;
};

// Builds the shot's screens in a window set up for its device and language, and hands
// the window, at rest, to `take`.
bool shoot(const Shot &shot, const std::function<bool(Window &window)> &take)
{
    PreferredLanguages::setOverride(QStringList{shot.language});
    PlatformTexts::install();
    QGuiApplication::setLayoutDirection(AppLanguage::interfaceLanguage().layoutDirection());
    Window window(shot.device == QLatin1String("tablet") ? DeviceProfile::tablet() : DeviceProfile::phone());
    window.setBackgroundColor(AppColors::primaryBackground());
    window.show();
    shot.scene.build(window);
    settle();
    return take(window);
}

bool render(const Shot &shot, const QDir &output)
{
    const QString file =
        output.filePath(QStringLiteral("%1-%2-%3.png").arg(shot.scene.name, shot.device, shot.language));
    return shoot(shot, [&](Window &window) { return window.grab().save(file); });
}

bool renderScrolling(const Shot &shot, int steps, const QDir &output)
{
    return shoot(shot, [&](Window &window) {
        const QList<ScrollFrame> frames = scrollFrames(window, steps);
        bool good = true;
        for (qsizetype frame = 0; frame < frames.size(); ++frame) {
            const QString name = QStringLiteral("%1-%2-%3-scroll%4.png")
                                     .arg(shot.scene.name, shot.device, shot.language)
                                     .arg(frame, 2, 10, QLatin1Char('0'));
            good &= frames.at(frame).shown.save(output.filePath(name));
            if (!frames.at(frame).matchesFullPaint) {
                QTextStream(stderr) << name << ": not what painting the whole window gives" << Qt::endl;
                good = false;
            }
        }
        return good;
    });
}

bool checkLabels(const Shot &shot)
{
    return shoot(shot, [&](Window &window) {
        const QStringList misfits = LabelFitCheck::misfits(&window);
        QTextStream err(stderr);
        for (const QString &misfit : misfits) {
            err << shot.scene.name << " " << shot.device << " " << shot.language << ": " << misfit
                << Qt::endl;
        }
        return misfits.isEmpty();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    // A caret that blinks would show or not by the moment a picture is taken: it stays on.
    QApplication::setCursorFlashTime(0);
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
    const QCommandLineOption checkOption(
        QStringLiteral("check-labels"),
        QStringLiteral("Write no pictures: name every label whose text its box cuts, and fail if any."));
    const QCommandLineOption scrollOption(
        QStringLiteral("scroll-frames"),
        QStringLiteral("Write the frames shown while the largest list scrolls down this many steps."),
        QStringLiteral("steps"));
    parser.addOptions({outOption, sceneOption, deviceOption, languageOption, checkOption, scrollOption});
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
    scenes += dataFolderScenes();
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
    const bool checking = parser.isSet(checkOption);
    QDir output(parser.value(outOption));
    if (!checking) {
        output.mkpath(QStringLiteral("."));
    }
    int failures = 0;
    for (const ScreenshotScene &scene : scenes) {
        for (const QString &device : devices) {
            const Shot shot{scene, device, language};
            if (checking) {
                failures += !checkLabels(shot);
            } else if (parser.isSet(scrollOption)) {
                failures += !renderScrolling(shot, parser.value(scrollOption).toInt(), output);
            } else if (!render(shot, output)) {
                err << "vesk-screenshot: could not write " << scene.name << Qt::endl;
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
