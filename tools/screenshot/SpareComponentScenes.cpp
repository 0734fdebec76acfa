/*
 * Builds scenes for components that stand alone. The chat input bar is pinned to the bottom of a
 * bare screen and shown empty, after typing and Done, and while being edited. The art presentation
 * view covers the whole window. A page shows the spare controls, each under a caption naming its
 * classes, and the template screen is set as the root. Each scene handles the posted layout
 * requests itself, so views have their frames before the window is pictured.
 */
#include "SpareComponentScenes.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/BackgroundedImageView.h"
#include "Common/Views/MenuExplanationView.h"
#include "Common/Views/ProgressBar/HorizontalProgressBar.h"
#include "Common/Views/ProgressBar/LabeledHorizontalProgressBar.h"
#include "Common/Views/SegmentedControl/CustomSegmentedControl.h"
#include "Common/Views/SegmentedControl/LeftSegmentedControl.h"
#include "Common/Views/Stepper/CountStepperView.h"
#include "Common/Views/Stepper/TimeStepperView.h"
#include "Common/Views/TitledSwitchView.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"
#include "Scenes/GenerationResult/InfoRows/ArtPresentationView.h"
#include "Scenes/MainViewController/ChatInputView.h"
#include "Scenes/Template/ViewController.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The bar along the bottom of an otherwise empty screen, as a chat screen would hold it.
ChatInputView *showChatInput(Window &window)
{
    // A plain widget the size of the whole window, not just the safe area, so the bar can rest on
    // the very bottom edge.
    auto *screen = new QWidget(&window);
    screen->setGeometry(window.rect());
    auto *bar = new ChatInputView(screen);
    auto *layout = new AnchorLayout(screen);
    // Pinned on three sides only, with no top or height, so the bar's height is left to the bar
    // itself.
    layout->pin(bar)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    screen->show();
    // The anchor layout's request is handled now, so the bar has its frame when the scene gets it
    // back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return bar;
}

// Puts `text` in as the user would type it, editing the field.
void typeInto(ChatInputView *bar, const QString &text)
{
    TextView *field = bar->textView();
    // Focus comes first, so the insertion arrives in a focused field as an edit; the text goes in
    // at the cursor, which is the start of an empty field.
    field->setFocus();
    field->insertPlainText(text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QLabel *caption(const QString &text)
{
    // The captions are created without a parent; adding them to the column gives them the page
    // widget as their parent.
    auto *label = new InsettedLabel;
    label->setText(text);
    label->setFont(AppFonts::regular(13));
    label->setTextColor(AppColors::secondaryTextColor());
    return label;
}

} // namespace

QList<ScreenshotScene> spareComponentScenes()
{
    return {
        {QStringLiteral("chat-input"), [](Window &window) { showChatInput(window); }},
        {QStringLiteral("chat-input-text"),
         [](Window &window) {
             ChatInputView *bar = showChatInput(window);
             // The window is activated before typing, so the focus that typeInto sets takes
             // effect.
             window.activateWindow();
             // Two localized texts joined by a newline, so the field holds at least two lines.
             typeInto(bar, localizedString(QStringLiteral("generate.textInput.placeholder")) +
                               QStringLiteral("\n") +
                               localizedString(QStringLiteral("OnboardingInstuctionsText0")));
             // Done ends the edit, and any layout requests pending after it are handled before the
             // shot.
             bar->doneButtonAction();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
         }},
        {QStringLiteral("chat-input-keyboard"),
         [](Window &window) {
             ChatInputView *bar = showChatInput(window);
             window.activateWindow();
             // Editing raises the Done bar, which stands for the keyboard; the bar sits above it.
             typeInto(bar, localizedString(QStringLiteral("generate.textInput.title")));
         }},
        {QStringLiteral("art-presentation"),
         [](Window &window) {
             auto *view = new ArtPresentationView(&window);
             view->setGeometry(window.rect());
             // aspectFit keeps the whole artwork in view. The asset is asked for at the window's
             // size and pixel ratio, so it matches the device it is pictured on.
             view->imageView()->setContentMode(ImageView::ContentMode::aspectFit);
             view->imageView()->setImage(ImageAssets::image(QStringLiteral("discoverArt1"), window.size(),
                                                            window.devicePixelRatioF()));
             view->show();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
         }},
        {QStringLiteral("spare-controls"),
         [](Window &window) {
             QVBoxLayout *column = scenePage(window);
             column->addWidget(caption(QStringLiteral("CountStepperView, TimeStepperView")));
             auto *steppers = new QHBoxLayout;
             auto *count = new CountStepperView;
             // The value label and buttons are updated by hand after each value is set, so the
             // shown number and button states match the value.
             count->setCount(3);
             count->updateValueLabel();
             count->updateButtons();
             auto *time = new TimeStepperView;
             time->setTime(90);
             time->updateValueLabel();
             time->updateButtons();
             // Both steppers get the same fixed width of 120 in one row. The stretch after them
             // keeps them together at the leading side.
             for (QWidget *stepper : {static_cast<QWidget *>(count), static_cast<QWidget *>(time)}) {
                 stepper->setFixedWidth(120);
                 steppers->addWidget(stepper);
             }
             steppers->addStretch();
             column->addLayout(steppers);

             column->addWidget(
                 caption(QStringLiteral("HorizontalProgressBar, LabeledHorizontalProgressBar")));
             auto *bar = new HorizontalProgressBar;
             // The plain bar gets a progress value and an 8-pixel height. The labeled bar only has
             // its label's text set, so its label reads 20% whatever its bar shows.
             bar->setProgress(0.65);
             bar->setFixedHeight(8);
             column->addWidget(bar);
             auto *labeled = new LabeledHorizontalProgressBar;
             labeled->progressLabel()->setText(QStringLiteral("20%"));
             column->addWidget(labeled);

             column->addWidget(caption(QStringLiteral("CustomSegmentedControl")));
             auto *segments = new CustomSegmentedControl;
             segments->setSegmentTitles(
                 {localizedString(QStringLiteral("promptSuggestionCategory.portraits")),
                  localizedString(QStringLiteral("promptSuggestionCategory.cityscapes")),
                  localizedString(QStringLiteral("promptSuggestionCategory.characters")),
                  localizedString(QStringLiteral("promptSuggestionCategory.photography"))});
             column->addWidget(segments);

             column->addWidget(caption(QStringLiteral("LeftSegmentedControl")));
             auto *left =
                 new LeftSegmentedControl({localizedString(QStringLiteral("generationResult.style")),
                                           localizedString(QStringLiteral("generationResult.size")),
                                           localizedString(QStringLiteral("generationResult.prompt"))});
             // The normal-state title font and colour are given here, and segment 0 is selected,
             // so both the plain and the selected looks appear.
             left->setMargin(12);
             left->setTitleTextAttributes({AppFonts::medium(13), AppColors::primaryTextColor()},
                                          SegmentedControl::State::normal);
             left->setSelectedSegmentIndex(0);
             column->addWidget(left);

             column->addWidget(caption(QStringLiteral("TitledSwitchView")));
             auto *titledSwitch =
                 new TitledSwitchView(localizedString(QStringLiteral("profile.enableHaptics")));
             titledSwitch->switchView()->setOn(true);
             column->addWidget(titledSwitch);

             column->addWidget(caption(QStringLiteral("MenuExplanationView, BackgroundedImageView")));
             auto model = std::make_shared<MenuExplanationViewModel>(MenuExplanationViewModel{
                 localizedString(QStringLiteral("promptBuilder.info.title")), AppFonts::bold(16),
                 localizedString(QStringLiteral("promptBuilder.info.description")), AppFonts::regular(14),
                 QStringLiteral("randomText")});
             column->addWidget(new MenuExplanationView(model));
             column->addWidget(new BackgroundedImageView(QStringLiteral("presetList"), 32, 32,
                                                         AppColors::primaryTextColor(), true));
             // The stretch takes the spare height, so the views keep their natural heights and
             // stack from the top.
             column->addStretch();
         }},
        {QStringLiteral("template-screen"),
         [](Window &window) { window.setRootViewController(new Template::ViewController); }},
    };
}
