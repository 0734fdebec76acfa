/*
 * Builds the prompt builder screen and routes its events. Changes in the chip editor are copied
 * into the view model, which calls back to show or hide the apply button. Category taps also go
 * through the view model, which calls back so that only the sections with suggestions for that
 * category are shown. A tapped suggestion goes into the chip editor; the view model is not touched
 * there. The page is one scrolling stack, built in viewDidLoad in the order it is seen, with the
 * apply button pinned over it outside the stack. Saving a preset asks for a name in an alert, then
 * prepends the preset to the stored list asynchronously.
 */
#include "PromptBuilderViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/ScreenButton.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/SeparatorView.h"
#include "InputView/PromptSuggestionListInputView.h"
#include "InputView/TextInput/PromptSuggestionListTextInputView.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewFlowLayout.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Presets/PromptPresetsViewController.h"
#include "PromptCategorySelection/PromptCategoryCollectionViewCell.h"
#include "Suggestions/Vocabularies/ArchitecturalStyles.h"
#include "Suggestions/Vocabularies/CameraAdjustments.h"
#include "Suggestions/Vocabularies/CameraAngles.h"
#include "Suggestions/Vocabularies/ConstructionMaterial.h"
#include "Suggestions/Vocabularies/DescriptiveTerms.h"
#include "Suggestions/Vocabularies/PaintedBy.h"
#include "Suggestions/Vocabularies/ReadyToUse.h"
#include "Suggestions/Vocabularies/VariousCameraTypes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Between the category chips of the row, and between chips of one column (the row has one).
constexpr qreal categorySpacing = 10;
constexpr qreal categoryInteritemSpacing = 8;
// Between the info block's title and its description.
constexpr qreal infoSpacing = 10;
// Between the save and manage preset buttons.
constexpr qreal actionSpacing = 16;

} // namespace

// The view model is owned by the screen and goes with it. Once the delegate is set, every
// setSelectedPrompts or select call reaches this screen's callbacks, and those callbacks use views
// made only in viewDidLoad.
PromptBuilderViewController::PromptBuilderViewController(std::unique_ptr<PromptBuilderViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
    m_viewModel->delegate = this;
}

PromptBuilderViewController::~PromptBuilderViewController() = default;

void PromptBuilderViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setObjectName(u"promptBuilder"_s);
    setTitle(localizedString(u"promptBuilder.navbar.title"_s));
    setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
    // setupInputs must run first: setupApplyButton pins the scroll view that setupInputs makes,
    // and then reads the view model to hide the apply button.
    setupInputs();
    setupApplyButton();
    // Once the views exist: the first category is the chosen one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Item 0 is characters, because allCases() starts with it, so the highlighted chip and
            // the shown sections agree. Going through select() also logs a categoryClicked event
            // at every opening, with no tap.
            m_categoriesCollectionView->selectItem({0, 0}, false, ScrollPosition::none);
            m_viewModel->select(PromptSuggestionCategory::characters);
        },
        Qt::QueuedConnection);
}

void PromptBuilderViewController::setupInputs()
{
    m_contentScrollView = new StackScrollView(stackTop, view());
    // The page runs to the screen's bottom, under the apply button, and its end scrolls up
    // by a spacing, the button's distance from the bottom and the button's height on a
    // phone: on a tablet, where the button grows, the end comes to rest closer above it.
    const qreal scale = LayoutConstants::layoutScale();
    m_contentScrollView->setContentInset(QMarginsF(0, 0, 0,
                                                   LayoutConstants::spacing24 +
                                                       ScreenHelpers::floatingButtonBottom * scale +
                                                       ScreenHelpers::pillButtonHeight));
    m_contentScrollView->setInsetsContentForSafeArea(true);
    StackView *stack = m_contentScrollView->stackView();
    stack->setSpacing(LayoutConstants::spacing24);

    // The editor holds the builder's parts, and its delegate callbacks below pass its list on to
    // the view model.
    m_promptInputView = new PromptSuggestionListTextInputView(
        {localizedString(u"promptBuilder.newPreset"_s), std::nullopt, std::nullopt, std::nullopt,
         localizedString(u"promptBuilder.newPreset.placeholder"_s), QString(), 600, nullptr});
    m_promptInputView->setDelegate(this);
    stack->addArrangedSubview(m_promptInputView, sideInset);
    stack->addArrangedSubview(makePresetActions(), sideInset);
    auto *separator = new SeparatorView(AppColors::withAlpha(AppColors::primaryTextColor(), 0.15));
    separator->setObjectName(u"builderSeparator"_s);
    stack->addArrangedSubview(separator, sideInset);
    stack->addArrangedSubview(makeInfoBlock(), sideInset);
    // setupCategories creates m_categoriesCollectionView, so it must run before the next line adds
    // it to the stack.
    setupCategories();
    // Added without sideInset: the row scrolls sideways across the full width and insets its own
    // content by the same 24 instead.
    stack->addArrangedSubview(m_categoriesCollectionView);
    // The sections are appended after the category row, so they fill the rest of the page.
    setupSections();
}

QWidget *PromptBuilderViewController::makePresetActions()
{
    auto *row = new QWidget;
    row->setObjectName(u"presetActions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(actionSpacing));
    m_savePresetButton =
        ScreenHelpers::makeCapsuleButton(this, localizedString(u"promptBuilder.savePreset"_s),
                                         AppColors::primaryTextColor(), [this] { savePresetTapped(); });
    m_savePresetButton->setObjectName(u"savePresetButton"_s);
    m_managePresetButton =
        ScreenHelpers::makeCapsuleButton(this, localizedString(u"promptBuilder.managePresets"_s),
                                         AppColors::primaryTextColor(), [this] { showPresets(); });
    m_managePresetButton->setObjectName(u"managePresetButton"_s);
    // The manage button is an outline, with no fill and only a 1-wide border at 10% alpha, unlike
    // the filled save button.
    m_managePresetButton->setBackgroundColor(Qt::transparent);
    m_managePresetButton->setBorder(1, AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), 0.1));
    for (Button *button : {m_savePresetButton, m_managePresetButton}) {
        layout->addWidget(button);
    }
    // The stretch after the buttons keeps both packed at the leading side of the row.
    layout->addStretch();
    return row;
}

QWidget *PromptBuilderViewController::makeInfoBlock()
{
    auto *block = new QWidget;
    block->setObjectName(u"builderInfo"_s);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(infoSpacing));
    // Each label's object name is its localization key, so either label can be found by that key.
    const auto addLabel = [column](const QString &key, const QFont &font, const QColor &colour) {
        auto *label = new InsettedLabel;
        label->setObjectName(key);
        label->setText(localizedString(key));
        label->setWordWrap(true);
        label->setFont(font);
        label->setTextColor(colour);
        column->addWidget(label);
    };
    addLabel(u"promptBuilder.info.title"_s, AppFonts::medium(24), AppColors::lightWhiteDarkWhite());
    addLabel(u"promptBuilder.info.description"_s, AppFonts::regular(16),
             AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), 0.6));
    return block;
}

void PromptBuilderViewController::setupCategories()
{
    auto *flow = new CollectionViewFlowLayout;
    flow->setScrollDirection(Qt::Horizontal);
    flow->setInteritemSpacing(categoryInteritemSpacing);
    flow->setLineSpacing(categorySpacing);
    // Each chip is sized from its category's localized title. The title is found by item index
    // into the view model's categories, the same list that numberOfItems and cellForItem read.
    flow->setItemSizeProvider([this](const IndexPath &indexPath) {
        return PromptCategoryCollectionViewCell::sizeFor(
            m_viewModel->categories().at(indexPath.item).title());
    });
    m_categoriesCollectionView = new CollectionView(flow);
    m_categoriesCollectionView->setObjectName(u"categoriesCollectionView"_s);
    // Fixed at categoryRowHeight, 40, the same as the chips' own chipHeight, so the chips sit in a
    // single row.
    m_categoriesCollectionView->setFixedHeight(int(categoryRowHeight));
    // Only the chips are inset, not the view. The row spans the page from edge to edge, yet its
    // first and last chips line up with the inset content above.
    m_categoriesCollectionView->setContentInset({sideInset, 0, sideInset, 0});
    m_categoriesCollectionView->registerCell<PromptCategoryCollectionViewCell>();
    m_categoriesCollectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    m_categoriesCollectionView->setDataSource(this);
    m_categoriesCollectionView->setDelegate(this);
}

void PromptBuilderViewController::setupSections()
{
    const auto add = [this](const PromptSuggestionListProtocol &vocabulary) {
        // Every section starts on characters, the category that viewDidLoad chooses next; the
        // filtering itself happens in selectedCategoryDidChange.
        auto *section = new PromptSuggestionListInputView(vocabulary, PromptSuggestionCategory::characters);
        section->setDelegate(this);
        m_contentScrollView->stackView()->addArrangedSubview(section);
        return section;
    };
    // Shown in this order; category changes walk them in the order below.
    PromptSuggestionListInputView *readyToUse = add(ReadyToUse());
    PromptSuggestionListInputView *cameraAngles = add(CameraAngles());
    PromptSuggestionListInputView *cameraAdjustments = add(CameraAdjustments());
    PromptSuggestionListInputView *variousCameraTypes = add(VariousCameraTypes());
    PromptSuggestionListInputView *descriptiveTerms = add(DescriptiveTerms());
    PromptSuggestionListInputView *paintedBy = add(PaintedBy());
    PromptSuggestionListInputView *architecturalStyles = add(ArchitecturalStyles());
    PromptSuggestionListInputView *constructionMaterial = add(ConstructionMaterial());
    m_inputViews = {readyToUse,          cameraAngles,         descriptiveTerms,  paintedBy,
                    architecturalStyles, constructionMaterial, cameraAdjustments, variousCameraTypes};
}

void PromptBuilderViewController::setupApplyButton()
{
    // A tap hands the joined parts to the opener through the view model; closing the builder is
    // left to that opener.
    m_generateButton = ScreenHelpers::makePillButton(this, localizedString(u"promptBuilder.applyAction"_s),
                                                     [this] { m_viewModel->apply(); });
    // The button is a child of the view rather than of the stack, so it stays at the bottom while
    // the page scrolls beneath it.
    m_generateButton->setParent(view());
    m_generateButton->setObjectName(u"applyButton"_s);

    auto *layout = new AnchorLayout(view());
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // The page top is the safe area's top plus pageTopInset (24). The bottom is the view's own
    // bottom, which the content inset set in setupInputs counts on.
    layout->pin(m_contentScrollView)
        .top(Anchor::safeArea().top + pageTopInset)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    ScreenHelpers::pinFloatingButton(*layout, m_generateButton, sideInset);
    // The button exists only from here on, and this callback reads it. The view model starts with
    // no parts, so the call hides the button until the editor reports some.
    selectedPromptsDidChange();
}

void PromptBuilderViewController::savePresetTapped()
{
    // Reads the editor's own list, not the view model's copy. With no parts, the tap does nothing:
    // it logs nothing and shows nothing.
    const QStringList prompts = m_promptInputView->selectedPrompts();
    if (prompts.isEmpty()) {
        return;
    }
    AnalyticsManager::shared().logEvent(Event::savePresetClicked);
    presentSavePresetAlert(prompts);
}

void PromptBuilderViewController::presentSavePresetAlert(const QStringList &prompts)
{
    auto *alert = new AlertController(savePresetAlertTitle, QString(), AlertController::Style::alert);
    // The name as it stands when OK is tapped; the field goes with the alert.
    auto name = std::make_shared<QString>();
    alert->addTextField([name](QLineEdit *field) {
        field->setPlaceholderText(localizedString(presetNamePlaceholderKey));
        // The connection ends with the field, while the shared string stays alive for the OK
        // action.
        QObject::connect(field, &QLineEdit::textChanged, field,
                         [name](const QString &text) { *name = text; });
    });
    alert->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    // The parts are those taken when save was tapped; edits made while the alert is open are not
    // saved. QPointer skips the save if the screen is gone by the time OK is tapped. With an empty
    // name, nothing is saved and nothing is shown.
    alert->addAction({AlertHelpers::okTitle(), AlertController::ActionStyle::defaultStyle,
                      [builder = QPointer(this), name, prompts] {
                          // A name of spaces is a name; an empty one is none.
                          if (builder && !name->isEmpty()) {
                              builder->savePreset(*name, prompts);
                          }
                      }});
    present(alert, true);
}

void PromptBuilderViewController::savePreset(const QString &name, const QStringList &prompts)
{
    // A fresh UUID makes each preset distinct. Saving the same name and parts twice gives two
    // presets, and deletion, which matches on every field, removes only one of them.
    const PromptPreset preset{QUuid::createUuid(), name, prompts};
    // Saved once the list with it is on the disk; a preset that could not be written is
    // not listed, and the user is told rather than finding it gone after a restart.
    const QFuture<Outcome> stored = GlobalVarManager::promptPresets.change(
        [preset](QList<PromptPreset> &presets) { presets.prepend(preset); });
    // Prepending keeps the stored list newest first, the order the presets screen shows. On
    // success presetSaved is logged; on failure nothing is logged and the generic error alert is
    // shown.
    whenFinished(this, stored, [this](const Outcome &saved) {
        if (saved) {
            AnalyticsManager::shared().logEvent(Event::presetSaved);
        } else {
            AlertHelpers::showSomethingWentWrong(*this);
        }
    });
}

void PromptBuilderViewController::showPresets()
{
    // A new presets screen is made on each tap. It reads the stored list when it is made and is
    // presented inside its own navigation controller under the untranslated title.
    auto *presets = new PromptPresetsViewController;
    presets->setTitle(presetListTitle);
    present(new NavigationController(presets), true);
    AnalyticsManager::shared().logEvent(Event::managePresetsClicked);
}

void PromptBuilderViewController::selectedPromptsDidChange()
{
    // The button is hidden exactly while the view model holds no parts. For example, a change that
    // leaves [] hides it, and one that leaves ["a cat"] shows it.
    m_generateButton->setHidden(m_viewModel->selectedPrompts().isEmpty());
}

void PromptBuilderViewController::selectedCategoryDidChange(PromptSuggestionCategory category)
{
    for (PromptSuggestionListInputView *section : std::as_const(m_inputViews)) {
        // All eight sections are asked on every change, even when the category is unchanged. A
        // section stays visible only if its select() returns true for the category.
        section->setHidden(!section->select(category));
    }
}

// The list the editor passes replaces the view model's copy outright, with nothing merged, and the
// apply button follows through selectedPromptsDidChange. The six editor callbacks differ only in
// what caused the change.
void PromptBuilderViewController::didAddPrompts(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didEnterCustomText(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didRemovePrompt(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didUndo(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didRedo(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didClearAll(const QStringList &prompts)
{
    m_viewModel->setSelectedPrompts(prompts);
}

void PromptBuilderViewController::didSelectSuggestion(PromptSuggestionListInputView &section,
                                                      const QStringList &prompts)
{
    // Only the editor is changed here; the view model is not touched.
    m_promptInputView->addPrompts(prompts);
    // Logged with the section's static name, so the event names the vocabulary, together with the
    // fragments as added.
    AnalyticsManager::shared().logEvent(
        Event::promptSuggestionSelected,
        AnalyticsParameters{{u"SuggestionGroup"_s, section.suggestionListModel().staticName()},
                            {u"Prompts"_s, prompts}});
}

int PromptBuilderViewController::numberOfItems(CollectionView &, int)
{
    // One item per category, five from allCases(); the section argument is ignored.
    return int(m_viewModel->categories().size());
}

CollectionViewCell *PromptBuilderViewController::cellForItem(CollectionView &collectionView,
                                                             const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<PromptCategoryCollectionViewCell>(indexPath);
    // When dequeuing gives no cell, the null is returned as it is.
    if (cell) {
        // The title is looked up anew for each cell and set in the chips' shared font, the font
        // the chip width is measured in.
        cell->configure(m_viewModel->categories().at(indexPath.item).title(),
                        ChipCollectionViewCell::chipFont());
    }
    return cell;
}

void PromptBuilderViewController::didSelectItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    const PromptSuggestionCategory category = m_viewModel->categories().at(indexPath.item);
    // select() calls back to selectedCategoryDidChange and logs categoryClicked, so one tap yields
    // two events: that one and the one below.
    m_viewModel->select(category);
    // Centres the tapped chip, animated, so chips near either end of the row come into view.
    collectionView.scrollToItem(indexPath, ScrollPosition::centeredHorizontally, true);
    AnalyticsManager::shared().logEvent(Event::promptSuggestionCategorySelected,
                                        AnalyticsParameters{{u"Category"_s, category.rawValue()}});
}
