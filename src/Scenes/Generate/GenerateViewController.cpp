/*
 * Builds and runs the generate tab. viewDidLoad sets up the bar, then a StackScrollView of inputs,
 * then the floating generate button and the AnchorLayout that pins both. The input views report
 * back through the delegate overrides. The prompt builder, the preset sheet and the photo picker
 * return text or pictures that land in the prompt or picture input. Tapping generate reads the
 * inputs and sends the request down one of two GenerationRoads, text or image, chosen by whether a
 * reference picture is set; each road reports loading, errors and the finished artwork through the
 * Display that roadDisplay builds.
 */
#include "GenerateViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/ScreenButton.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/PopupViewController.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Common/Views/SeparatorView.h"
#include "Generation/GenerationRequests.h"
#include "InputViews/Views/CategoryInputView.h"
#include "InputViews/Views/ExpandableCategoryInputView.h"
#include "InputViews/Views/ExpandableImagePickerView.h"
#include "InputViews/Views/TextInputView.h"
#include "Localization/Localization.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "RandomPromptSamples.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/GenerationResultViewModel.h"
#include "Scenes/PromptBuilder/PresetPicker/PromptPresetSelectionItem.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewController.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewModel.h"
#include "Scenes/PromptBuilder/PromptBuilderViewController.h"
#include "Scenes/PromptBuilder/PromptBuilderViewModel.h"
#include "Scenes/Settings/ProfileViewController.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The page starts this far below the bar and leaves room at its end for the floating
// generate button (times the layout scale).
constexpr qreal pageTopInset = 24;
// Only this bottom inset is multiplied by the layout scale; the top inset is used as is.
constexpr qreal pageBottomInset = 96;
// Between the scroll view's content top and the first input.
constexpr qreal stackTop = 16;
constexpr qreal inputSideInset = 24;
// Wider than inputSideInset, so the separator line is shorter than the inputs.
constexpr qreal separatorSideInset = 32;
// setupInputs sets this spacing after the action row and after the separator, so the line has the
// same gap on each side.
constexpr qreal sectionSpacing = 32; // around the separator
constexpr qreal actionButtonSide = 48;
// The preset sheet's height; its width is the view's width when the sheet opens.
constexpr qreal presetPickerHeight = 400;
// Joins appended text (builder prompts, scans, presets) to what the prompt already holds, and
// joins a preset's own prompts together.
const QString promptSeparator = u", "_s;

// The position of the picker's chosen item in its list by name; the first item when
// nothing is chosen or the name matches none.
template <typename Item>
qsizetype indexOfSelection(const QList<Item> &items, const std::optional<Item> &selected)
{
    // Index 0 is the fallback, so callers can index the parallel Style or Size list with at().
    // With items A, B, C, a choice named B gives 1 and a choice named Z gives 0.
    if (!selected) {
        return 0;
    }
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item &item) { return item.name == selected->name; });
    return found == items.end() ? 0 : found - items.begin();
}

// The first screen, in the window's tree of screens, that presents another.
ViewController *firstPresenter(ViewController *screen)
{
    // A null screen gives null. A screen that presents something is returned before its children
    // are searched, so the search goes depth first, parent before children.
    if (!screen || screen->presentedViewController()) {
        return screen;
    }
    // Children are searched in their list order, and the first hit wins.
    for (ViewController *child : screen->childViewControllers()) {
        if (ViewController *found = firstPresenter(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The roads are handed the services by dereference, so the services must exist first. Members are
// initialised in declaration order, and the header declares both services before the roads.
GenerateViewController::GenerateViewController(QRandomGenerator random)
    : m_random(random)
    , m_textToImageService(std::make_unique<TextToImageService>())
    , m_imageToImageService(std::make_unique<ImageToImageService>())
    , m_textRoad(GenerationRoad<TextToImageUserArtModel>::Options::generateScreen(), *m_textToImageService,
                 roadDisplay<TextToImageUserArtModel>())
    , m_imageRoad(GenerationRoad<ImageToImageUserArtModel>::Options::generateScreen(), *m_imageToImageService,
                  roadDisplay<ImageToImageUserArtModel>())
{}

GenerateViewController::~GenerateViewController() = default;

void GenerateViewController::viewDidLoad()
{
    // Base setup runs first. setupGenerateButton pins m_contentScrollView, so setupInputs must run
    // before it.
    TextScannerViewController::viewDidLoad();
    setupNavigationBar();
    setupInputs();
    setupGenerateButton();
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
    // Parented to view() here, but it gets its place only when setupGenerateButton pins it.
    m_contentScrollView = new StackScrollView(stackTop, view());
    m_contentScrollView->setContentInset(QMarginsF(0, pageTopInset, 0, pageBottomInset * scale));
    // Where the page runs under the home indicator, it comes to rest above it.
    m_contentScrollView->setInsetsContentForSafeArea(true);
    // A tap on the page's background ends editing of the prompt.
    connect(m_contentScrollView, &StackScrollView::backgroundTapped, this,
            &GenerateViewController::dismissKeyboard);
    StackView *stack = m_contentScrollView->stackView();
    stack->setSpacing(LayoutConstants::spacing24);

    m_promptInputView =
        new TextInputView({localizedString(u"generate.textInput.title"_s), std::nullopt,
                           localizedString(u"generate.textInput.placeholder"_s), QString(), 600, nullptr});
    // The text input's callbacks reach this screen's overrides.
    m_promptInputView->setDelegate(this);
    stack->addArrangedSubview(m_promptInputView, inputSideInset);

    m_promptBuilderActionsStackView = makeActionRow();
    stack->addArrangedSubview(m_promptBuilderActionsStackView, inputSideInset);

    // A line in the primary text colour at 15% opacity.
    auto *separator = new SeparatorView(AppColors::withAlpha(AppColors::primaryTextColor(), 0.15));
    separator->setObjectName(u"inputSeparator"_s);
    stack->addArrangedSubview(separator, separatorSideInset);
    // Custom spacing replaces the stack's default spacing after the action row and after the
    // separator.
    stack->setCustomSpacing(sectionSpacing, m_promptBuilderActionsStackView);
    stack->setCustomSpacing(sectionSpacing, separator);

    // Categories are added in Style::selectableStyles order, and generate() relies on that order
    // to map a picked index back to a Style.
    CategoryInputData styles{localizedString(u"generate.style.title"_s), {}};
    for (const Style &style : Style::selectableStyles()) {
        styles.inputCategories << style.categoryInput();
    }
    // Unlike the other inputs, the style picker is added with no side inset.
    m_styleInputView = new CategoryInputView(styles);
    stack->addArrangedSubview(m_styleInputView);

    // Added in Size::allCases order, which generate() relies on in the same way as for styles.
    ExpandableCategoryInputData sizes{localizedString(u"generate.canvasSize"_s), {}};
    for (const Size &size : Size::allCases()) {
        sizes.inputCategories << size.categoryInput();
    }
    m_sizeInputView = new ExpandableCategoryInputView(sizes);
    // Expanding or collapsing the size picker reaches didChangeExpansion.
    m_sizeInputView->setDelegate(this);
    stack->addArrangedSubview(m_sizeInputView, inputSideInset);

    m_imageInputView =
        new ExpandableImagePickerView({localizedString(u"imagePicker.title"_s), std::nullopt, 0.35F});
    // Its expansion and its upload taps reach didChangeExpansion and didTapUploadImage.
    m_imageInputView->setDelegate(this);
    stack->addArrangedSubview(m_imageInputView, inputSideInset);
}

QWidget *GenerateViewController::makeActionRow()
{
    // Created without a parent; addArrangedSubview in setupInputs gives it one.
    auto *row = new QWidget;
    row->setObjectName(u"promptBuilderActions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(LayoutConstants::spacing16));

    m_newPresetButton =
        ScreenHelpers::makeCapsuleButton(this, localizedString(u"generate.newPreset"_s),
                                         AppColors::primaryTextColor(), [this] { openPromptBuilder(); });
    m_newPresetButton->setObjectName(u"newPresetButton"_s);
    layout->addWidget(m_newPresetButton);

    layout->addWidget(ScreenHelpers::makeImageButton(this, u"presetList"_s, int(actionButtonSide),
                                                     [this] { showPresetList(); }));
    layout->addWidget(ScreenHelpers::makeImageButton(this, u"randomText"_s, int(actionButtonSide),
                                                     [this] { fillRandomPrompt(); }));
    // The rest of the row stays empty, so the buttons sit at its leading side.
    layout->addStretch();
    return row;
}

void GenerateViewController::setupGenerateButton()
{
    m_generateButton = ScreenHelpers::makePillButton(this, localizedString(u"generate.generateAction"_s),
                                                     [this] { generateTapped(); });
    // As a child of view(), made after the scroll view, the button is drawn over the scroll view
    // and does not scroll with it.
    m_generateButton->setParent(view());
    m_generateButton->setObjectName(u"generateButton"_s);

    m_layout = new AnchorLayout(view());
    // The layout reads the safe area from this screen through a callback rather than from a fixed
    // value.
    m_layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // The scroll view starts below the safe-area top but runs down to the parent's bottom edge;
    // the content inset keeps its end clear of the button.
    m_layout->pin(m_contentScrollView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    ScreenHelpers::pinFloatingButton(*m_layout, m_generateButton, inputSideInset);
}

void GenerateViewController::settingsDidTap()
{
    ProfileViewController::openSettings(*this);
}

void GenerateViewController::openPromptBuilder()
{
    auto viewModel = std::make_unique<PromptBuilderViewModel>();
    // The builder reports back through didApplyPrompt.
    viewModel->promptBuilderDelegate = this;
    // The builder gets a navigation controller of its own and is presented animated.
    present(new NavigationController(new PromptBuilderViewController(std::move(viewModel))), true);
    AnalyticsManager::shared().logEvent(Event::newPresetClicked);
}

void GenerateViewController::didApplyPrompt(const QString &prompt)
{
    // Closes the builder before its prompt goes into the field.
    dismiss(true);
    m_promptInputView->appendText(prompt, promptSeparator);
}

void GenerateViewController::showPresetList()
{
    // Shared, because the picker holds it through its viewModel field.
    auto viewModel = std::make_shared<StringListSelectionViewModel>();
    // A picked row comes back through didSelect.
    viewModel->selectionDelegate = this;
    // The saved presets are read and converted when the sheet opens.
    viewModel->items =
        PromptPresetSelectionItem::presetsAsSelectionItems(GlobalVarManager::promptPresets.wrappedValue());
    auto *picker = new StringListSelectionViewController;
    picker->viewModel = viewModel;
    picker->setTitle(StringListSelectionViewController::presetPickerTitle);
    // A bottom sheet as wide as this view and presetPickerHeight tall, sliding up, in its own
    // navigation controller.
    present(new PopupViewController(new NavigationController(picker),
                                    QSizeF(view()->width(), presetPickerHeight), FNMPopupStyle::bottomSheet,
                                    FNMPopupAnimationStyle::slideUp, true, true),
            true);
    AnalyticsManager::shared().logEvent(Event::myPresetsClicked);
}

void GenerateViewController::fillRandomPrompt()
{
    const QStringList &samples = randomPromptSamples();
    // bounded(n) returns 0 to n - 1, so the draw is always a valid index into samples; setText
    // replaces the prompt.
    m_promptInputView->setText(samples.at(m_random.bounded(int(samples.size()))));
    AnalyticsManager::shared().logEvent(Event::surpriseMeClicked);
}

void GenerateViewController::generateTapped()
{
    // The tap is logged even when the prompt is empty and no request follows.
    AnalyticsManager::shared().logEvent(Event::generateArtClicked);
    // hasPromptText first commits the field's pending edit, so generate() reads the same text that
    // was checked.
    if (!hasPromptText()) {
        AlertHelpers::showAlert(*this, localizedString(u"request.error.missingInput"_s));
        return;
    }
    generate();
}

void GenerateViewController::generate()
{
    // Trimmed, the same way hasPromptText checks it for emptiness.
    const QString prompt = m_promptInputView->inputData().userInput.trimmed();
    // The picker's items follow Style::selectableStyles order, so the item's index picks the
    // Style. No choice, or a name that matches none, falls back to index 0, the first style.
    const Style style = Style::selectableStyles().at(indexOfSelection(
        m_styleInputView->inputData().inputCategories, m_styleInputView->selectedCategory()));
    const Size size = Size::allCases().at(
        indexOfSelection(m_sizeInputView->inputData().inputCategories, m_sizeInputView->selectedCategory()));
    const ExpandableImagePickerInputData &picture = m_imageInputView->inputData();
    // A set reference picture sends an image-to-image request with its strength; otherwise a
    // text-to-image request goes. Each tap uses only one road.
    if (picture.imageURL) {
        m_imageRoad.generate(GenerationRequests::image(prompt, style, size, picture.imageStrenght));
    } else {
        m_textRoad.generate(GenerationRequests::text(prompt, style, size));
    }
}

template <typename Art>
typename GenerationRoad<Art>::Display GenerateViewController::roadDisplay()
{
    // In the Display's order: show or hide the loading overlay, alert an error message, present
    // the finished artwork, and run a block after a delay.
    return {
        [this](bool shown) { shown ? showLoading() : hideLoading(); },
        [this](const QString &message) { AlertHelpers::showAlert(*this, message); },
        [this](const Art &artwork) { presentResult(artwork); },
        [this](double seconds, std::function<void()> block) {
            // Delays run through the Animator with this screen as context.
            Animator::shared().after(seconds, this, std::move(block));
        },
    };
}

void GenerateViewController::showLoading()
{
    // Over the whole tab bar, so no second request can start while one runs.
    ViewController *host = tabBarController() ? static_cast<ViewController *>(tabBarController()) : this;
    // Assigning to the unique_ptr destroys any overlay it held before.
    m_loadingView = ProgressOverlayView::showGenerating(host->view());
}

void GenerateViewController::hideLoading()
{
    // Hiding keeps the overlay object until the next showLoading replaces it or the screen goes.
    if (m_loadingView) {
        m_loadingView->hide();
    }
}

template <typename Art>
void GenerateViewController::presentResult(const Art &artwork)
{
    // The loading overlay has just gone, and the screen under it is painted again after
    // this turn. In the next frame the result page is built at the window's size, in the
    // one after its fonts are loaded (the first page of a run sets them up), in the third
    // it is laid out, and in the fourth it comes up: any two of these in one frame would
    // stall it.
    Animator::shared().nextFrame(this, [this, artwork] {
        // artwork was captured by value, because this runs a frame after presentResult has
        // returned.
        NavigationController *page = GenerationResultViewController<Art>::make(artwork, true);
        // Until it is presented, the page goes with this screen, and its steps with it.
        page->setParent(this);
        // Sized to the window up front, so fonts and layout are prepared at the size it is shown
        // at.
        page->view()->resize(view()->window()->size());
        Animator::shared().frameByFrame(page,
                                        {[page] { page->loadFontsAhead(); }, [page] { page->layOutAhead(); },
                                         [this, page] { present(page, true); }});
    });
}

bool GenerateViewController::hasPromptText()
{
    m_promptInputView->commitEditing();
    // A prompt of only spaces or newlines counts as empty.
    return !m_promptInputView->inputData().userInput.trimmed().isEmpty();
}

void GenerateViewController::dismissKeyboard()
{
    // m_promptInputView is null until setupInputs runs, and editing is ended only while the field
    // is editing.
    if (m_promptInputView && m_promptInputView->inputTextView()->isEditing()) {
        m_promptInputView->inputTextView()->endEditing();
    }
}

void GenerateViewController::didTapTopAction()
{
    // The text input's top action fills a random sample prompt, just like the random button in the
    // action row.
    fillRandomPrompt();
}

void GenerateViewController::didTapScanText()
{
    showScanSourceSheet();
}

void GenerateViewController::didScanText(const QString &text)
{
    m_promptInputView->appendText(text, promptSeparator);
}

void GenerateViewController::didChangeExpansion(bool isExpanded)
{
    // Collapsing leaves the keyboard as it is.
    if (isExpanded) {
        dismissKeyboard();
    }
}

void GenerateViewController::didTapUploadImage()
{
    presentImagePicker();
}

void GenerateViewController::presentImagePicker()
{
    // The QPointer makes a picture that arrives after the screen is gone get dropped; a cancelled
    // pick or a null image is dropped too.
    PhotoPicker::shared().present(
        *this, [screen = QPointer<GenerateViewController>(this)](const std::optional<QImage> &image) {
            if (screen && image && !image->isNull()) {
                screen->saveReferenceImage(*image);
            }
        });
}

void GenerateViewController::saveReferenceImage(const QImage &image)
{
    // The write runs on the blocking pool with its own copy of the image, and the second callback
    // handles its outcome with this screen as context.
    runOnWorker(
        blockingPool(), this, [image] { return ReferenceImageFile::write(image); },
        [this](ReferenceImageFile::Writing writing) {
            switch (writing) {
            case ReferenceImageFile::Writing::written:
                m_imageInputView->setImage(ReferenceImageFile::url());
                break;
            case ReferenceImageFile::Writing::encodingFailed:
                AlertHelpers::showSomethingWentWrong(*this);
                break;
            case ReferenceImageFile::Writing::writeFailed:
                // Unlike a failed encoding, a failed write shows no alert.
                break;
            }
        });
}

void GenerateViewController::tryDiscoverItem(const TextToImageUserArtModel &artwork)
{
    takeOverExample(artwork);
}

void GenerateViewController::tryDiscoverItem(const ImageToImageUserArtModel &)
{
    // An image example has no prompt to take over, so only the covering page closes and the tab
    // switches.
    takeOverExample(std::nullopt);
}

void GenerateViewController::takeOverExample(const std::optional<TextToImageUserArtModel> &example)
{
    // The example's page covers the tab bar, presented by the screen of another tab.
    if (Window *shownIn = window()) {
        // Searches from the window's root and has the first screen that presents something
        // dismiss, animated.
        if (ViewController *presenter = firstPresenter(shownIn->rootViewController())) {
            presenter->dismiss(true);
        }
    }
    if (TabBarController *tabs = tabBarController()) {
        // Index 0 is the first tab, the tab of this screen.
        tabs->setSelectedIndex(0);
    }
    // An example without a prompt leaves the inputs as they are.
    const std::optional<QString> prompt =
        example ? Prompt::firstText(example->request.textPrompts) : std::nullopt;
    // An image example, or a text example whose prompts hold no text, stops here, after the
    // dismissal and the tab switch.
    if (!prompt) {
        return;
    }
    // setText replaces the prompt, unlike the appendText used for presets and scans.
    m_promptInputView->setText(*prompt);
    // The style the picker shows is the one the next request sends.
    m_styleInputView->selectCategory(
        Style(example->request.stylePreset.value_or(QString())).categoryInput().name);
}

void GenerateViewController::didSelect(const SelectionListItemProtocol &item)
{
    // The item lives in the picker: take its text before the picker goes.
    const auto *preset = dynamic_cast<const PromptPresetSelectionItem *>(&item);
    // Only preset items give text; any other item kind just closes the picker and is logged.
    const std::optional<QString> text =
        preset ? std::optional(preset->preset().prompts.join(promptSeparator)) : std::nullopt;
    // Dismissed only after the text is copied, since the item lives in the picker.
    dismiss(true);
    if (text) {
        m_promptInputView->appendText(*text, promptSeparator);
    }
    AnalyticsManager::shared().logEvent(Event::myPresetSelected);
}

void GenerateViewController::didTapEmptyStateAction()
{
    // The QPointer guards the completion: if the screen is destroyed before the dismissal ends,
    // the builder is not opened.
    const QPointer<GenerateViewController> screen(this);
    // The builder opens in the completion, so it waits until the picker is gone.
    dismiss(true, [screen] {
        if (screen) {
            screen->openPromptBuilder();
        }
    });
}
