#include "GenerateViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Analytics/Localization.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/PopupViewController.h"
#include "InputViews/Views/CategoryInputView.h"
#include "InputViews/Views/ExpandableCategoryInputView.h"
#include "InputViews/Views/ExpandableImagePickerView.h"
#include "InputViews/Views/TextInputView.h"
#include "Network/Size.h"
#include "Network/Style.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "RandomPromptSamples.h"
#include "Scenes/Placeholder/PlaceholderViewController.h"
#include "Scenes/PromptBuilder/PresetPicker/PromptPresetSelectionItem.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewController.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewModel.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The page starts this far below the bar and leaves room at its end for the floating
// generate button (times the layout scale).
constexpr qreal pageTopInset = 24;
constexpr qreal pageBottomInset = 96;
// Between the scroll view's content top and the first input.
constexpr qreal stackTop = 16;
constexpr qreal inputSideInset = 24;
constexpr qreal separatorSideInset = 32;
constexpr qreal sectionSpacing = 32; // around the separator
constexpr qreal actionButtonSide = 48;
constexpr qreal generateButtonHeight = 55;
constexpr qreal generateButtonBottom = 16;
constexpr qreal generateButtonFontSize = 16;
constexpr qreal presetPickerHeight = 400;
const QString promptSeparator = u", "_s;

} // namespace

GenerateViewController::GenerateViewController(QRandomGenerator random)
    : m_random(random)
{}

void GenerateViewController::viewDidLoad()
{
    TextScannerViewController::viewDidLoad();
    setupNavigationBar();
    setupInputs();
    setupGenerateButton();
    view()->installEventFilter(this);
}

void GenerateViewController::setupNavigationBar()
{
    setLeftBarButtonItems(BarItems{ImageBarItem::custom(u"navBarVesk"_s, std::nullopt, std::nullopt,
                                                        std::nullopt, [this] { titleDidTap(); })});
    setRightBarButtonItems(
        BarItems{ImageBarItem::custom(u"settings"_s, AppColors::primaryTextColor(), std::nullopt,
                                      std::nullopt, [this] { settingsDidTap(); })});
}

void GenerateViewController::setupInputs()
{
    const qreal scale = LayoutConstants::layoutScale();
    m_contentScrollView = new StackScrollView(stackTop, view());
    m_contentScrollView->setContentInset(QMarginsF(0, pageTopInset, 0, pageBottomInset * scale));
    connect(m_contentScrollView, &StackScrollView::backgroundTapped, this,
            &GenerateViewController::dismissKeyboard);
    StackView *stack = m_contentScrollView->stackView();
    stack->setSpacing(LayoutConstants::spacing24);

    m_promptInputView =
        new TextInputView({localizedString(u"generate.textInput.title"_s), std::nullopt,
                           localizedString(u"generate.textInput.placeholder"_s), QString(), 600, nullptr});
    m_promptInputView->setDelegate(this);
    stack->addArrangedSubview(m_promptInputView, inputSideInset);

    m_promptBuilderActionsStackView = makeActionRow();
    stack->addArrangedSubview(m_promptBuilderActionsStackView, inputSideInset);

    auto *separator = new QWidget;
    separator->setObjectName(u"inputSeparator"_s);
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    QPalette separatorColors = separator->palette();
    separatorColors.setColor(QPalette::Window, AppColors::withAlpha(AppColors::primaryTextColor(), 0.15));
    separator->setPalette(separatorColors);
    stack->addArrangedSubview(separator, separatorSideInset);
    stack->setCustomSpacing(sectionSpacing, m_promptBuilderActionsStackView);
    stack->setCustomSpacing(sectionSpacing, separator);

    CategoryInputData styles{localizedString(u"generate.style.title"_s), {}};
    for (const Style &style : Style::selectableStyles()) {
        styles.inputCategories << style.categoryInput();
    }
    m_styleInputView = new CategoryInputView(styles);
    stack->addArrangedSubview(m_styleInputView);

    ExpandableCategoryInputData sizes{localizedString(u"generate.canvasSize"_s), {}};
    for (const Size &size : Size::allCases()) {
        sizes.inputCategories << size.categoryInput();
    }
    m_sizeInputView = new ExpandableCategoryInputView(sizes);
    m_sizeInputView->setDelegate(this);
    stack->addArrangedSubview(m_sizeInputView, inputSideInset);

    m_imageInputView =
        new ExpandableImagePickerView({localizedString(u"imagePicker.title"_s), std::nullopt, 0.35F});
    m_imageInputView->setDelegate(this);
    stack->addArrangedSubview(m_imageInputView, inputSideInset);
}

QWidget *GenerateViewController::makeActionRow()
{
    auto *row = new QWidget;
    row->setObjectName(u"promptBuilderActions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(LayoutConstants::spacing16));

    m_newPresetButton = makeButton([this] { openPromptBuilder(); });
    m_newPresetButton->setObjectName(u"newPresetButton"_s);
    m_newPresetButton->setTitle(localizedString(u"generate.newPreset"_s));
    m_newPresetButton->setContentInsets(QMargins(24, 16, 24, 16));
    m_newPresetButton->setFont(AppFonts::bold(14));
    m_newPresetButton->setTitleColor(AppColors::primaryTextColor());
    m_newPresetButton->setBackgroundColor(AppColors::withAlpha(AppColors::secondaryBackground(), 0.1));
    m_newPresetButton->setCornerRadius(24);
    layout->addWidget(m_newPresetButton);

    const auto addPictureButton = [&](const QString &name, std::function<void()> action) {
        Button *button = makeButton(std::move(action));
        button->setObjectName(name + u"Button"_s);
        button->setFixedSize(int(actionButtonSide), int(actionButtonSide));
        button->setImage(ImageAssets::image(name, button->size(), view()->devicePixelRatioF()));
        layout->addWidget(button);
    };
    addPictureButton(u"presetList"_s, [this] { showPresetList(); });
    addPictureButton(u"randomText"_s, [this] { fillRandomPrompt(); });
    // The rest of the row stays empty, so the buttons sit at its leading side.
    layout->addStretch();
    return row;
}

void GenerateViewController::setupGenerateButton()
{
    const qreal scale = LayoutConstants::layoutScale();
    m_generateButton = makeButton([this] { generateTapped(); });
    m_generateButton->setParent(view());
    m_generateButton->setObjectName(u"generateButton"_s);
    m_generateButton->setTitle(localizedString(u"generate.generateAction"_s));
    m_generateButton->setFont(AppFonts::bold(generateButtonFontSize * scale));
    m_generateButton->setTitleColor(AppColors::whiteOrBlack());
    m_generateButton->setBackgroundColor(AppColors::secondaryBackground());
    m_generateButton->setCornerRadius(generateButtonHeight * scale / 2);

    m_layout = new AnchorLayout(view());
    m_layout->pin(m_contentScrollView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    m_layout->pin(m_generateButton)
        .leading(Anchor::parent().leading + inputSideInset)
        .trailing(Anchor::parent().trailing - inputSideInset)
        .height(generateButtonHeight * scale)
        .bottom(Anchor::safeArea().bottom - generateButtonBottom * scale);
    m_generateButton->raise();
}

Button *GenerateViewController::makeButton(std::function<void()> action)
{
    auto *button = new Button;
    button->setHapticMode(HapticMode::heavy);
    const QPointer<GenerateViewController> screen(this);
    button->setAction([screen, action = std::move(action)] {
        if (screen) {
            action();
        }
    });
    return button;
}

bool GenerateViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The safe area depends on where the view sits in the window.
    if (watched == view() && m_layout &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        m_layout->setSafeAreaInsets(safeAreaInsets());
    }
    return TextScannerViewController::eventFilter(watched, event);
}

void GenerateViewController::settingsDidTap()
{
    // The settings screen stands in as a placeholder until it is built.
    const QPointer<GenerateViewController> screen(this);
    auto *navigation = new BaseNavigationController(
        new PlaceholderViewController(u"profile.screenTitle"_s, u"Cancel"_s, [screen] {
            if (screen) {
                screen->dismiss(true);
            }
        }));
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(navigation, true);
}

void GenerateViewController::openPromptBuilder()
{
    // The prompt builder stands in as a placeholder sheet until it is built.
    present(new NavigationController(new PlaceholderViewController(u"promptBuilder.navbar.title"_s)), true);
    AnalyticsManager::shared().logEvent(Event::newPresetClicked);
}

void GenerateViewController::showPresetList()
{
    auto viewModel = std::make_shared<StringListSelectionViewModel>();
    viewModel->selectionDelegate = this;
    viewModel->items =
        PromptPresetSelectionItem::presetsAsSelectionItems(GlobalVarManager::promptPresets.wrappedValue());
    auto *picker = new StringListSelectionViewController;
    picker->viewModel = viewModel;
    picker->setTitle(StringListSelectionViewController::presetPickerTitle);
    present(new PopupViewController(new NavigationController(picker),
                                    QSizeF(view()->width(), presetPickerHeight), FNMPopupStyle::bottomSheet,
                                    FNMPopupAnimationStyle::slideUp, true, true),
            true);
    AnalyticsManager::shared().logEvent(Event::myPresetsClicked);
}

void GenerateViewController::fillRandomPrompt()
{
    const QStringList &samples = randomPromptSamples();
    m_promptInputView->setText(samples.at(m_random.bounded(int(samples.size()))));
    AnalyticsManager::shared().logEvent(Event::surpriseMeClicked);
}

void GenerateViewController::generateTapped()
{
    AnalyticsManager::shared().logEvent(Event::generateArtClicked);
    if (!hasPromptText()) {
        AlertHelpers::showAlert(*this, localizedString(u"request.error.missingInput"_s));
    }
}

bool GenerateViewController::hasPromptText()
{
    m_promptInputView->commitEditing();
    return !m_promptInputView->inputData().userInput.trimmed().isEmpty();
}

void GenerateViewController::dismissKeyboard()
{
    if (m_promptInputView && m_promptInputView->inputTextView()->isEditing()) {
        m_promptInputView->inputTextView()->endEditing();
    }
}

void GenerateViewController::didTapTopAction()
{
    fillRandomPrompt();
}

void GenerateViewController::didTapScanText()
{
    showScanSourceSheet();
}

void GenerateViewController::didChangeExpansion(bool isExpanded)
{
    if (isExpanded) {
        dismissKeyboard();
    }
}

void GenerateViewController::didTapUploadImage() {}

void GenerateViewController::didSelect(const SelectionListItemProtocol &item)
{
    // The item lives in the picker: take its text before the picker goes.
    const auto *preset = dynamic_cast<const PromptPresetSelectionItem *>(&item);
    const std::optional<QString> text =
        preset ? std::optional(preset->preset().prompts.join(promptSeparator)) : std::nullopt;
    dismiss(true);
    if (text) {
        m_promptInputView->appendText(*text, promptSeparator);
    }
    AnalyticsManager::shared().logEvent(Event::myPresetSelected);
}

void GenerateViewController::didTapEmptyStateAction()
{
    const QPointer<GenerateViewController> screen(this);
    dismiss(true, [screen] {
        if (screen) {
            screen->openPromptBuilder();
        }
    });
}
