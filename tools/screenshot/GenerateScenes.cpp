/*
 * Drives the real generate screen, reached through the home tab bar, into the states each named
 * scene captures. showGenerate selects the home's first tab and returns the generate controller at
 * the top of that tab's navigation stack, typing a prompt when one is given. Scenes then open a
 * picker at the page's end, set a reference picture, open the photo chooser, scroll part way,
 * raise the edit menu over a selected prompt, or store prompt presets and show the preset list.
 * Posted layout requests are flushed around scrolling and opening, so offsets come from settled
 * heights.
 */
#include "GenerateScenes.h"

#include "App/HomeTabBarController.h"
#include "ArtGenerator.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/Services/PictureFiles.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/EditMenu.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "ScenePage.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

// A reference picture for the picker, painted once per shot.
QUrl referencePicture()
{
    // A fixed file name in the temp folder, so each call overwrites the last picture; every recipe
    // field is a constant, so each call renders the same recipe.
    const QString file = QDir::temp().filePath(u"vesk-screenshot-reference.png"_s);
    artgen::ArtRecipe recipe;
    recipe.prompt = u"a fox in fresh snow"_s;
    recipe.seed = 11;
    recipe.style = artgen::ArtGenerator::styleIdentifiers().value(3);
    recipe.width = 768;
    recipe.height = 1024;
    artgen::ArtGenerator::render(recipe).save(file);
    return QUrl::fromLocalFile(file);
}

// The user scrolls to the page's end, where the pickers are, and opens one: the page
// follows it as it opens.
void openAtPageEnd(GenerateViewController *screen, ExpandableBoxView *picker)
{
    // The page takes its views' heights when its layout requests are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Read after the first flush, so maximumContentOffset reflects the views' current heights.
    StackScrollView *page = screen->contentScrollView();
    // Scrolls to the very end before opening, so the picker is in view when it expands; the flush
    // after the tap lets the page take the opened picker's new height.
    page->setContentOffset(page->maximumContentOffset());
    picker->didTapSelectionRow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The presets are stored before the screen is shown, so showPresetList reads them; an empty list
// gives the scene with no presets.
void showPresets(Window &window, const QList<PromptPreset> &presets)
{
    GlobalVarManager::promptPresets.setWrappedValue(presets);
    showGenerate(window, u"A quiet harbour town at dawn"_s)->showPresetList();
}

} // namespace

GenerateViewController *showGenerate(Window &window, const QString &prompt)
{
    // Tab index 0 is selected; its first view controller is taken as a NavigationController whose
    // top controller is the generate screen.
    HomeTabBarController *home = showHome(window, 0);
    auto *navigation = qobject_cast<NavigationController *>(home->viewControllers().value(0));
    auto *screen = qobject_cast<GenerateViewController *>(navigation->topViewController());
    // An empty prompt leaves the prompt input untouched.
    if (!prompt.isEmpty()) {
        screen->promptInputView()->setText(prompt);
    }
    return screen;
}

QList<ScreenshotScene> generateScenes()
{
    return {
        {u"generate-prompt"_s,
         [](Window &window) {
             showGenerate(window,
                          u"A lighthouse on a basalt cliff at dusk, storm clouds rolling in, warm light in "
                          u"the lantern room"_s);
         }},
        {u"generate-long-prompt"_s,
         [](Window &window) {
             // Longer than the box: only whole lines show.
             showGenerate(window,
                          u"An old lighthouse on a basalt cliff at dusk, storm clouds rolling in from the "
                          u"sea, warm light in the lantern room, waves breaking white on the rocks below, "
                          u"gulls circling in the wind, a narrow path winding up to the keeper's cottage, "
                          u"its windows glowing amber, a rowing boat pulled up on the shingle, fishing nets "
                          u"drying on a fence, rain streaking across the last of the sunset, painted in "
                          u"oils with thick visible brush strokes and deep blue shadows"_s);
         }},
        {u"generate-sizes-open"_s,
         [](Window &window) {
             // Opens the size picker, which sits near the page's end.
             GenerateViewController *screen = showGenerate(window, u"A paper boat on a rainy street"_s);
             openAtPageEnd(screen, screen->sizeInputView());
         }},
        {u"generate-upload"_s,
         [](Window &window) {
             GenerateViewController *screen = showGenerate(window, u"The same fox as a paper cut-out"_s);
             openAtPageEnd(screen, screen->imageInputView());
         }},
        {u"generate-picture-open"_s,
         [](Window &window) {
             GenerateViewController *screen = showGenerate(window, u"The same fox as a paper cut-out"_s);
             // The picture is set before the picker opens, so the page follows the picker at its
             // full height with the picture showing.
             screen->imageInputView()->setImage(referencePicture());
             openAtPageEnd(screen, screen->imageInputView());
         }},
        {u"generate-picture-chooser"_s,
         [](Window &window) {
             // A picture in the (scratch) Pictures folder that the chooser opens in.
             const QDir pictures(PictureFiles::picturesFolder());
             // Creates the pictures folder itself when it does not exist yet, so the save below
             // has a folder to write into.
             pictures.mkpath(u"."_s);
             // Filled, so that the file and the size the chooser lists are the same each run.
             QImage fox(64, 64, QImage::Format_RGB32);
             fox.fill(Qt::white);
             fox.save(pictures.filePath(u"Fox in the snow.png"_s));
             GenerateViewController *screen = showGenerate(window, u"The same fox as a paper cut-out"_s);
             // The chooser's result is ignored; the scene only needs the chooser on screen.
             PhotoPicker::shared().present(*screen, [](const std::optional<QImage> &) {});
         }},
        {u"generate-scrolled"_s,
         [](Window &window) {
             GenerateViewController *screen = showGenerate(window, u"A paper boat on a rainy street"_s);
             openAtPageEnd(screen, screen->sizeInputView());
             StackScrollView *page = screen->contentScrollView();
             // A third of the way down: with a maximum vertical offset of 900 the page rests at
             // 300, horizontally at 0.
             page->setContentOffset(QPointF(0, page->maximumContentOffset().y() / 3));
         }},
        {u"generate-edit-menu"_s,
         [](Window &window) {
             // The menu after a long press on a selected prompt, with text to paste.
             QGuiApplication::clipboard()->setText(u"storm clouds"_s);
             GenerateViewController *screen = showGenerate(window, u"A lighthouse on a basalt cliff"_s);
             // The menu's anchor below is computed from the viewport's width, so the screen is
             // settled before the text view is focused and selected.
             settle();
             TextView *prompt = screen->promptInputView()->inputTextView();
             // Mouse focus, as a press on the text would give it.
             prompt->setFocus(Qt::MouseFocusReason);
             prompt->selectAll();
             // Anchored at the viewport's horizontal middle, 12 pixels below its top, in global
             // coordinates: a viewport 300 wide gives (150, 12) before mapping.
             EditMenu::open(prompt,
                            prompt->viewport()->mapToGlobal(QPoint(prompt->viewport()->width() / 2, 12)));
         }},
        {u"generate-presets-empty"_s, [](Window &window) { showPresets(window, {}); }},
        {u"generate-presets"_s,
         [](Window &window) {
             // Four presets, each with a new UUID per run; the third has a title much longer than
             // the others.
             showPresets(window,
                         {{QUuid::createUuid(),
                           u"Golden hour portrait"_s,
                           {u"soft rim light"_s, u"85mm"_s, u"shallow depth of field"_s}},
                          {QUuid::createUuid(), u"Retro poster"_s, {u"bold flat colours"_s, u"halftone"_s}},
                          {QUuid::createUuid(),
                           u"Misty mountain morning with long shadows and a lake that mirrors the peaks"_s,
                           {u"mist"_s, u"alpine lake"_s}},
                          {QUuid::createUuid(), u"Neon alley"_s, {u"rain"_s, u"neon signs"_s, u"night"_s}}});
         }},
    };
}
