/*
 * Builds scenes of the prompt builder in two kinds. Single widgets, namely the chip editor and
 * grids of suggestion pictures, are placed on a scene page. The full builder is reached by opening
 * the generate screen, following its prompt builder action and taking the builder from the
 * presented navigation controller. From there, scenes add parts, pick a category, scroll, or open
 * presets, with settle() called between steps that change the screen. Presets are written to
 * global storage before the builder is opened.
 */
#include "PromptBuilderScenes.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "GenerateScenes.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/PromptBuilder/InputView/PromptSuggestionListInputView.h"
#include "Scenes/PromptBuilder/InputView/TextInput/PromptSuggestionListTextInputView.h"
#include "Scenes/PromptBuilder/Presets/PromptPresetTableViewCell.h"
#include "Scenes/PromptBuilder/Presets/PromptPresetsViewController.h"
#include "Scenes/PromptBuilder/PromptBuilderViewController.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/CameraAngles.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/PaintedBy.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/ReadyToUse.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

PromptSuggestionListTextInputView *showChipEditor(Window &window, const QStringList &chips)
{
    // The editor is added to the page and given a stretch under it, and only then receives its
    // chips.
    QVBoxLayout *page = scenePage(window);
    auto *editor = new PromptSuggestionListTextInputView(
        {localizedString(u"promptBuilder.newPreset"_s), std::nullopt, std::nullopt, std::nullopt,
         localizedString(u"promptBuilder.newPreset.placeholder"_s), QString(), 600, nullptr});
    page->addWidget(editor);
    page->addStretch();
    editor->addPrompts(chips);
    // The chips wrap for the editor's width once it is laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return editor;
}

QStringList fragmentsOf(const PromptSuggestionListProtocol &vocabulary, int index)
{
    // The index picks one suggestion within the vocabulary's prompt group and must be in range for
    // at().
    return vocabulary.promptGroup().promptSuggestions.at(index).prompts;
}

// The first `count` suggestions' pictures with their titles under them, in a grid of
// `columns`.
void showPictures(Window &window, const PromptSuggestionListProtocol &vocabulary, qsizetype count,
                  int columns, const QSize &picture)
{
    QVBoxLayout *page = scenePage(window);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // QList::first(count) needs count to be no larger than the list, so each vocabulary passed
    // here must hold at least that many suggestions.
    const QList<PromptSuggestion> suggestions = vocabulary.promptGroup().promptSuggestions.first(count);
    for (int index = 0; index < suggestions.size(); ++index) {
        auto *cell = new QWidget;
        cell->setFixedWidth(picture.width());
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto *image = new ImageView;
        image->setFixedSize(picture);
        image->setContentMode(ImageView::ContentMode::aspectFill);
        image->setBoxLook({QColor(), 12, 0, QColor()});
        image->setImage(ImageAssets::image(suggestions.at(index).imageName));
        auto *title = new InsettedLabel;
        title->setText(suggestions.at(index).title);
        title->setWordWrap(true);
        title->setFont(AppFonts::medium(12));
        title->setTextColor(AppColors::primaryTextColor());
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column->addWidget(image);
        column->addWidget(title);
        column->addStretch();
        // Cells fill the grid row by row. Index 5 with 4 columns lands in row 1, column 1.
        grid->addWidget(cell, index / columns, index % columns, Qt::AlignTop);
    }
    page->addLayout(grid);
    page->addStretch();
}

// The builder as the generate screen's button opens it, with these parts chosen.
PromptBuilderViewController *showBuilder(Window &window, const QStringList &parts = {})
{
    GenerateViewController *generate = showGenerate(window);
    generate->openPromptBuilder();
    // The builder is taken as the top page of the navigation controller that the generate screen
    // is presenting at this point.
    auto *navigation = qobject_cast<NavigationController *>(generate->presentedViewController());
    auto *builder = qobject_cast<PromptBuilderViewController *>(navigation->topViewController());
    settle();
    // Parts are added only when some are given; the empty default leaves the input as it opened.
    if (!parts.isEmpty()) {
        builder->promptInputView()->addPrompts(parts);
    }
    settle();
    return builder;
}

// The builder with a category chosen, scrolled so its chips and first sections show.
void showCategory(Window &window, int index)
{
    PromptBuilderViewController *builder = showBuilder(window);
    CollectionView *categories = builder->categoriesCollectionView();
    // The item is selected and scrolled into view, and then the builder's own selection handler is
    // called with the same index path.
    categories->selectItem({0, index}, false, ScrollPosition::centeredHorizontally);
    builder->didSelectItem(*categories, {0, index});
    settle();
    StackScrollView *page = builder->contentScrollView();
    // The offset places the top of the category strip 16 px below the top of the visible area,
    // based on the strip's y position in its parent.
    page->setContentOffset(QPointF(0, categories->y() - 16));
    settle();
}

// The builder with these parts chosen, scrolled to its end.
void showPageEnd(Window &window, const QStringList &parts)
{
    StackScrollView *page = showBuilder(window, parts)->contentScrollView();
    // maximumContentOffset scrolls the page to its end after the parts have been added.
    page->setContentOffset(page->maximumContentOffset());
    settle();
}

// These parts are shared by the chips, page-end, save-alert, apply and presets scenes.
const QStringList someParts{u"anime character portrait"_s, u"beautiful"_s, u"detailed eyes"_s,
                            u"a lighthouse in a storm"_s, u"painted by Canaletto"_s};

PromptPresetsViewController *showPresets(Window &window, const QList<PromptPreset> &presets)
{
    // The list is written to global storage before anything is shown, so every screen opened
    // afterwards finds it already there.
    GlobalVarManager::promptPresets.setWrappedValue(presets);
    PromptBuilderViewController *builder = showBuilder(window);
    builder->showPresets();
    settle();
    // This unwraps the navigation controller the same way as showBuilder, but this time from the
    // one the builder presents.
    auto *navigation = qobject_cast<NavigationController *>(builder->presentedViewController());
    return qobject_cast<PromptPresetsViewController *>(navigation->topViewController());
}

} // namespace

QList<ScreenshotScene> promptBuilderScenes()
{
    return {
        {u"chip-editor-empty"_s, [](Window &window) { showChipEditor(window, {}); }},
        {u"chip-editor-chips"_s,
         [](Window &window) {
             PromptSuggestionListTextInputView *editor =
                 showChipEditor(window, fragmentsOf(CameraAngles(), 1) + fragmentsOf(PaintedBy(), 0));
             editor->inputTextView()->setText(u"a lighthouse in a storm"_s);
         }},
        {u"chip-editor-many"_s,
         [](Window &window) { showChipEditor(window, fragmentsOf(ReadyToUse(), 20)); }},
        {u"chip-editor-long"_s,
         [](Window &window) {
             // One part too long for a row and one holding a newline, to show how a chip copes
             // with each.
             showChipEditor(window,
                            {u"macro lens"_s,
                             u"a very long part typed in one go that runs on far beyond what one row of "
                             u"chips can hold on any screen"_s,
                             u"line\nbreaks"_s});
         }},
        {u"suggestion-pictures-wide"_s,
         [](Window &window) { showPictures(window, ReadyToUse(), 12, 2, QSize(160, 88)); }},
        {u"suggestion-pictures-square"_s,
         [](Window &window) { showPictures(window, PaintedBy(), 24, 4, QSize(74, 74)); }},
        {u"builder-open"_s, [](Window &window) { showBuilder(window); }},
        {u"builder-chips"_s, [](Window &window) { showBuilder(window, someParts); }},
        {u"builder-characters"_s, [](Window &window) { showCategory(window, 0); }},
        {u"builder-photography"_s, [](Window &window) { showCategory(window, 1); }},
        {u"builder-architecture"_s, [](Window &window) { showCategory(window, 2); }},
        {u"builder-portraits"_s, [](Window &window) { showCategory(window, 3); }},
        {u"builder-cityscapes"_s, [](Window &window) { showCategory(window, 4); }},
        {u"builder-page-end"_s, [](Window &window) { showPageEnd(window, someParts); }},
        {u"builder-page-end-empty"_s, [](Window &window) { showPageEnd(window, {}); }},
        {u"builder-save-alert"_s,
         [](Window &window) {
             showBuilder(window, someParts)->savePresetTapped();
             settle();
         }},
        {u"presets-empty"_s, [](Window &window) { showPresets(window, {}); }},
        {u"presets"_s,
         [](Window &window) {
             // The three presets have a name long enough to be cut short, a short name and a name
             // of spaces only. Each gets a fresh QUuid.
             showPresets(window,
                         {{QUuid::createUuid(),
                           u"Misty mountain mornings with long shadows and a lake that mirrors every peak"_s,
                           someParts + fragmentsOf(ReadyToUse(), 19)},
                          {QUuid::createUuid(), u"Golden hour portrait"_s, {u"soft rim light"_s, u"85mm"_s}},
                          {QUuid::createUuid(), u"   "_s, {u"neon"_s}}});
         }},
        {u"presets-more"_s,
         [](Window &window) {
             PromptPresetsViewController *presets = showPresets(
                 window, {{QUuid::createUuid(), u"Golden hour portrait"_s, {u"soft rim light"_s, u"85mm"_s}},
                          {QUuid::createUuid(), u"Retro poster"_s, {u"bold flat colours"_s}}});
             // findChild returns the first preset cell it meets, and the more action is run for
             // that row.
             auto *row = presets->view()->findChild<PromptPresetTableViewCell *>();
             presets->moreTapped(*row);
             settle();
         }},
        {u"generate-after-apply"_s,
         [](Window &window) {
             PromptBuilderViewController *builder = showBuilder(window, someParts);
             // The builder's view model applies the chosen parts, and the frame is taken after
             // settling.
             builder->viewModel().apply();
             settle();
         }},
    };
}
