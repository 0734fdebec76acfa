#include "PromptBuilderScenes.h"

#include "Analytics/Localization.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"
#include "Scenes/PromptBuilder/InputView/TextInput/PromptSuggestionListTextInputView.h"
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
        grid->addWidget(cell, index / columns, index % columns, Qt::AlignTop);
    }
    page->addLayout(grid);
    page->addStretch();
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
    };
}
