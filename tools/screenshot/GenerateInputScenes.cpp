/*
 * Builds the generate screen's input views straight onto a scene page, outside the real generate
 * screen, and offers four named scenes that differ only in prompt text and in which picker starts
 * open. buildInputs stacks a text input, an optional style strip, a size picker and a picture
 * picker in one column, then taps open the picker chosen by Open. The page does not scroll, so the
 * style strip is left out whenever the picture picker is open.
 */
#include "GenerateInputScenes.h"

#include "Analytics/Localization.h"
#include "ArtGenerator.h"
#include "Common/Extension/LayoutConstants.h"
#include "Network/Size.h"
#include "Network/Style.h"
#include "ScenePage.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Which expandable picker buildInputs taps open once it is in the column; none leaves both pickers
// closed.
enum class Open
{
    none,
    sizes,
    picture
};

// A reference picture for the picker, painted once per run.
QUrl referencePicture()
{
    // A fixed file name in the temp folder, so each call overwrites the picture the last call
    // wrote; every recipe field is set to a constant, so each call renders the same recipe.
    const QString file = QDir::temp().filePath(QStringLiteral("vesk-screenshot-reference.png"));
    artgen::ArtRecipe recipe;
    recipe.prompt = QStringLiteral("a fox in fresh snow");
    recipe.seed = 11;
    recipe.style = artgen::ArtGenerator::styleIdentifiers().value(3);
    recipe.width = 768;
    recipe.height = 1024;
    artgen::ArtGenerator::render(recipe).save(file);
    return QUrl::fromLocalFile(file);
}

void buildInputs(Window &window, const QString &prompt, Open open = Open::none)
{
    // The style strip runs to the window's edges; the other inputs keep the side insets.
    QVBoxLayout *column = scenePage(window);
    // Left and right margins drop to zero so the style strip spans the full width; the top margin
    // scenePage set is kept and the bottom one goes to zero.
    column->setContentsMargins(0, column->contentsMargins().top(), 0, 0);
    // Every input and every wrapper box is created as a child of the widget the column lays out.
    QWidget *content = column->parentWidget();
    // Gives an input back the side insets the column dropped: the input is reparented into a box
    // whose row adds spacing24 on each side, and the box, not the input, goes into the column.
    const auto inset = [content](QWidget *input) {
        auto *box = new QWidget(content);
        auto *row = new QHBoxLayout(box);
        const int side = int(LayoutConstants::spacing24);
        row->setContentsMargins(side, 0, side, 0);
        input->setParent(box);
        row->addWidget(input);
        return box;
    };
    column->setSpacing(int(LayoutConstants::spacing24));

    auto *input = new TextInputView(
        {localizedString(QStringLiteral("generate.textInput.title")), std::nullopt,
         localizedString(QStringLiteral("generate.textInput.placeholder")), QString(), 600, nullptr},
        content);
    // An empty prompt skips setText, so the input keeps its initial empty text and shows its
    // placeholder.
    if (!prompt.isEmpty()) {
        input->setText(prompt);
    }
    column->addWidget(inset(input));
    // The page does not scroll: with the picture picker open the style strip makes way,
    // so nothing is squeezed on a phone.
    if (open != Open::picture) {
        // Added without inset, so it reaches the window edges; one category per selectable style.
        CategoryInputData styles{localizedString(QStringLiteral("generate.style.title")), {}};
        for (const Style &style : Style::selectableStyles()) {
            styles.inputCategories << style.categoryInput();
        }
        column->addWidget(new CategoryInputView(styles, content));
    }
    // One category per Size case, in the order allCases gives them.
    ExpandableCategoryInputData sizes{localizedString(QStringLiteral("generate.canvasSize")), {}};
    for (const Size &size : Size::allCases()) {
        sizes.inputCategories << size.categoryInput();
    }
    auto *sizePicker = new ExpandableCategoryInputView(sizes, content);
    column->addWidget(inset(sizePicker));
    // Opened only after addWidget, so the picker is already in the column when it expands.
    if (open == Open::sizes) {
        sizePicker->didTapSelectionRow();
    }
    auto *picturePicker = new ExpandableImagePickerView(
        {localizedString(QStringLiteral("imagePicker.title")), std::nullopt, 0.35F}, content);
    column->addWidget(inset(picturePicker));
    // The picker is opened first and then handed the freshly rendered reference picture.
    if (open == Open::picture) {
        picturePicker->didTapSelectionRow();
        picturePicker->setImage(referencePicture());
    }
    // The stretch takes the leftover height below the last input, so the inputs sit at the top of
    // the page.
    column->addStretch();
}

} // namespace

// Each scene pairs a name with a builder; the empty and prompt scenes leave both pickers closed
// and differ only in the prompt typed.
QList<ScreenshotScene> generateInputScenes()
{
    return {
        {QStringLiteral("generate-inputs-empty"), [](Window &window) { buildInputs(window, QString()); }},
        {QStringLiteral("generate-inputs-sizes-open"),
         [](Window &window) {
             buildInputs(window, QStringLiteral("A paper boat on a rainy street"), Open::sizes);
         }},
        {QStringLiteral("generate-inputs-picture-open"),
         [](Window &window) {
             buildInputs(window, QStringLiteral("The same fox as a paper cut-out"), Open::picture);
         }},
        {QStringLiteral("generate-inputs-prompt"),
         [](Window &window) {
             buildInputs(window,
                         QStringLiteral("A lighthouse on a basalt cliff at dusk, storm clouds rolling in, "
                                        "warm light in the lantern room"));
         }},
    };
}
