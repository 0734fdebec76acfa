/*
 * Builds scenes of the generate screen while it requests and of the result page. Each result is
 * made from freshly painted picture files and stored request models. It is wrapped in a
 * full-screen navigation controller presented over the generate screen. Scenes that need a request
 * in flight first point the backend URL at a local server that never answers, while the
 * daily-limit scene sets today's count to 50 instead. The share and save-as scenes go through the
 * shared share sheet, and save-as queues the answer to its next alert first.
 */
#include "ResultScenes.h"

#include "ArtGenerator.h"
#include "Common/Extension/ShareSheetTexts.h"
#include "GenerateScenes.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Services/PictureFiles.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

template <typename Request>
Request request(const QString &prompt, const QString &style, int width, int height)
{
    Request request;
    // Each request holds a single prompt with weight 1.0, plus the style and size given.
    request.textPrompts = {Prompt{prompt, 1.0}};
    request.stylePreset = style;
    request.width = width;
    request.height = height;
    return request;
}

StoredResponseModel result(const QString &prompt, const QString &style, int width, int height)
{
    // The picture is painted into the results directory, and the name returned is the one stored
    // in the response.
    const QString name = paintPicture(FileManager::resultsDirectory(), prompt, style, width, height);
    return {QDateTime::currentDateTimeUtc(),
            {{QUuid::createUuid(), name, 5, ImageResponseModel::FinishReason::success}},
            {}};
}

template <typename Art>
GenerationResultViewController<Art> *showResult(Window &window, const Art &artwork)
{
    // The view model owns a fresh text-to-image service and a fresh image-to-image service through
    // unique_ptr.
    auto *page = new GenerationResultViewController<Art>(std::make_unique<GenerationResultViewModel<Art>>(
        artwork, false, std::make_unique<TextToImageService>(), std::make_unique<ImageToImageService>()));
    auto *navigation = new NavigationController(page);
    // The result page is full screen and is presented unanimated over the generate screen.
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    showGenerate(window)->present(navigation, false);
    return page;
}

GenerationResultViewController<ImageToImageUserArtModel> *showImageResult(Window &window)
{
    const QString prompt = u"The same fox as a paper cut-out"_s;
    auto stored = request<StoredImageRequestModel>(prompt, u"origami"_s, 1152, 896);
    // The input picture is painted separately into the inputs directory at 1024 by 768, while the
    // result is 1152 by 896.
    stored.imageName =
        paintPicture(FileManager::inputsDirectory(), u"a fox in fresh snow"_s, u"photographic"_s, 1024, 768);
    stored.imageStrength = 0.35;
    return showResult(window, ImageToImageUserArtModel{QUuid::createUuid(), stored,
                                                       result(prompt, u"origami"_s, 1152, 896)});
}

GenerationResultViewController<TextToImageUserArtModel> *showTextResult(Window &window)
{
    const QString prompt =
        u"A lighthouse on a basalt cliff at dusk, storm clouds rolling in, warm light in the lantern room"_s;
    return showResult(
        window, TextToImageUserArtModel{QUuid::createUuid(),
                                        request<StoredTextRequestModel>(prompt, u"cinematic"_s, 768, 1344),
                                        result(prompt, u"cinematic"_s, 768, 1344)});
}

// Lets a press send its request, with generations left today, to a local server that takes
// it and never answers: the request, and its loading overlay, keep running. The scenes of a
// run share one data folder, and the daily limit's scene uses the day up.
void keepRequestsRunning(Window &window)
{
    GlobalVarManager::lastRequestDate.setWrappedValue(Clock::shared().now());
    GlobalVarManager::dailyRequestCount.setWrappedValue(0);
    // The server is parented to the window, so it lasts as long as the window does. listen()
    // without a port takes any free one, and that port is put into the URL.
    auto *silent = new QTcpServer(&window);
    silent->listen(QHostAddress::LocalHost);
    qputenv("VESK_BACKEND_URL", u"http://127.0.0.1:%1"_s.arg(silent->serverPort()).toUtf8());
}

} // namespace

QList<ScreenshotScene> resultScenes()
{
    return {
        {u"generate-loading"_s,
         [](Window &window) {
             keepRequestsRunning(window);
             GenerateViewController *screen = showGenerate(window);
             screen->promptInputView()->setText(u"A paper boat on a rainy street"_s);
             screen->generateTapped();
         }},
        {u"generate-daily-limit"_s,
         [](Window &window) {
             GlobalVarManager::lastRequestDate.setWrappedValue(Clock::shared().now());
             // Today's count is set to 50 with today's date, so the press meets the daily limit
             // instead of sending.
             GlobalVarManager::dailyRequestCount.setWrappedValue(50);
             GenerateViewController *screen = showGenerate(window);
             screen->promptInputView()->setText(u"A paper boat on a rainy street"_s);
             screen->generateTapped();
         }},
        {u"result-text"_s, [](Window &window) { showTextResult(window); }},
        {u"result-regenerate-loading"_s,
         [](Window &window) {
             keepRequestsRunning(window);
             auto *page = showTextResult(window);
             // Tapped once the page shows its picture.
             settle();
             // Regenerating happens after keepRequestsRunning, so the new request stays pending.
             page->viewModel().regenerate();
         }},
        {u"result-image"_s, [](Window &window) { showImageResult(window); }},
        {u"result-image-end"_s,
         [](Window &window) {
             StackScrollView *page = showImageResult(window)->contentScrollView();
             // Pending layout requests are delivered first, so the maximum offset reflects the
             // laid-out content before the page scrolls.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
             page->setContentOffset(page->maximumContentOffset());
         }},
        {u"result-delete"_s, [](Window &window) { showTextResult(window)->deleteResult(); }},
        {u"result-share"_s,
         [](Window &window) {
             // The share sheet is opened with a blank 8 by 8 picture and the localized texts.
             ShareSheet::shared().share(*showTextResult(window), QImage(8, 8, QImage::Format_RGB32),
                                        ShareSheetTexts::localized(), {});
         }},
        {u"result-save-as"_s,
         [](Window &window) {
             // A few pictures in the (scratch) Pictures folder that the chooser opens in.
             const QDir pictures(PictureFiles::picturesFolder());
             pictures.mkpath(u"."_s);
             for (const QString &name : {u"Harbour at dawn.jpg"_s, u"Paper boat.png"_s}) {
                 artgen::ArtRecipe recipe;
                 recipe.prompt = name;
                 // Each picture is 64 by 64 with its file name as the prompt; QImage::save picks
                 // the format from the file's suffix.
                 recipe.width = recipe.height = 64;
                 artgen::ArtGenerator::render(recipe).save(pictures.filePath(name));
             }
             const ShareSheet::Texts texts = ShareSheetTexts::localized();
             auto *page = showTextResult(window);
             // The save-as answer is queued before share() is called, so it is ready for the next
             // alert.
             AlertController::answerNext(texts.saveAs);
             ShareSheet::shared().share(*page, QImage(8, 8, QImage::Format_RGB32), texts, {});
         }},
    };
}
