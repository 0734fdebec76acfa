#include "GenerateInputScenes.h"

#include "Analytics/Localization.h"
#include "Common/Extension/LayoutConstants.h"
#include "ScenePage.h"
#include "Scenes/Generate/InputViews/Views/SliderComponentView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QVBoxLayout>

namespace {

void buildInputs(Window &window, const QString &prompt)
{
    QVBoxLayout *column = scenePage(window);
    QWidget *content = column->parentWidget();
    column->setSpacing(int(LayoutConstants::spacing24));

    auto *input = new TextInputView(
        {localizedString(QStringLiteral("generate.textInput.title")), std::nullopt,
         localizedString(QStringLiteral("generate.textInput.placeholder")), QString(), 600, nullptr},
        content);
    if (!prompt.isEmpty()) {
        input->setText(prompt);
    }
    column->addWidget(input);
    column->addWidget(new SliderComponentView(
        {localizedString(QStringLiteral("imagePicker.imageStrength")), 35.0F, 5.0F, 95.0F, 5}, content));
    column->addStretch();
}

} // namespace

QList<ScreenshotScene> generateInputScenes()
{
    return {
        {QStringLiteral("generate-inputs-empty"), [](Window &window) { buildInputs(window, QString()); }},
        {QStringLiteral("generate-inputs-prompt"),
         [](Window &window) {
             buildInputs(window,
                         QStringLiteral("A lighthouse on a basalt cliff at dusk, storm clouds rolling in, "
                                        "warm light in the lantern room"));
         }},
    };
}
