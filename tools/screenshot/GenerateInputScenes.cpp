#include "GenerateInputScenes.h"

#include "Analytics/Localization.h"
#include "Common/Extension/LayoutConstants.h"
#include "Network/Size.h"
#include "Network/Style.h"
#include "ScenePage.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/SliderComponentView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

void buildInputs(Window &window, const QString &prompt, bool sizesExpanded = false)
{
    // The style strip runs to the window's edges; the other inputs keep the side insets.
    QVBoxLayout *column = scenePage(window);
    column->setContentsMargins(0, column->contentsMargins().top(), 0, 0);
    QWidget *content = column->parentWidget();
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
    if (!prompt.isEmpty()) {
        input->setText(prompt);
    }
    column->addWidget(inset(input));
    CategoryInputData styles{localizedString(QStringLiteral("generate.style.title")), {}};
    for (const Style &style : Style::selectableStyles()) {
        styles.inputCategories << style.categoryInput();
    }
    column->addWidget(new CategoryInputView(styles, content));
    ExpandableCategoryInputData sizes{localizedString(QStringLiteral("generate.canvasSize")), {}};
    for (const Size &size : Size::allCases()) {
        sizes.inputCategories << size.categoryInput();
    }
    auto *sizePicker = new ExpandableCategoryInputView(sizes, content);
    column->addWidget(inset(sizePicker));
    if (sizesExpanded) {
        sizePicker->didTapSelectionRow();
    }
    column->addWidget(inset(new SliderComponentView(
        {localizedString(QStringLiteral("imagePicker.imageStrength")), 35.0F, 5.0F, 95.0F, 5}, content)));
    column->addStretch();
}

} // namespace

QList<ScreenshotScene> generateInputScenes()
{
    return {
        {QStringLiteral("generate-inputs-empty"), [](Window &window) { buildInputs(window, QString()); }},
        {QStringLiteral("generate-inputs-sizes-open"),
         [](Window &window) { buildInputs(window, QStringLiteral("A paper boat on a rainy street"), true); }},
        {QStringLiteral("generate-inputs-prompt"),
         [](Window &window) {
             buildInputs(window,
                         QStringLiteral("A lighthouse on a basalt cliff at dusk, storm clouds rolling in, "
                                        "warm light in the lantern room"));
         }},
    };
}
