#pragma once

#include "Common/Base/BaseViewController.h"
#include "InputView/PromptSuggestionListInputViewDelegate.h"
#include "InputView/TextInput/PromptSuggestionListTextInputViewDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "PromptBuilderViewModel.h"
#include "PromptBuilderViewModelDelegate.h"

#include <memory>

class Button;
class CollectionView;
class PromptSuggestionListInputView;
class PromptSuggestionListTextInputView;
class StackScrollView;

// The prompt builder: a page with the chip editor, the preset buttons, a short word on
// what to do, the category chips and the eight suggestion sections, under a cancel item,
// and the apply button floating at the bottom while there are parts to apply. A category
// chip shows the sections that hold its suggestions; a tapped suggestion adds its
// fragments to the editor. The parts can be saved as a named preset; saved presets open
// in a sheet of their own.
class PromptBuilderViewController : public BaseViewController,
                                    public PromptBuilderViewModelDelegate,
                                    public PromptSuggestionListTextInputViewDelegate,
                                    public PromptSuggestionListInputViewDelegate,
                                    public CollectionViewDataSource,
                                    public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal pageTopInset = 24;
    static constexpr qreal stackTop = 16;
    static constexpr qreal sideInset = 24;
    static constexpr qreal categoryRowHeight = 40;
    // Untranslated, as the presets' own texts are.
    static inline const QString savePresetAlertTitle = QStringLiteral("Name your preset");
    static inline const QString presetNamePlaceholderKey = QStringLiteral("Enter preset name");
    static inline const QString presetListTitle = QStringLiteral("My Presets");

    // The screen makes itself the view model's delegate.
    explicit PromptBuilderViewController(std::unique_ptr<PromptBuilderViewModel> viewModel);
    ~PromptBuilderViewController() override;

    PromptBuilderViewModel &viewModel() const { return *m_viewModel; }

    // The screen's views, from viewDidLoad() on.
    StackScrollView *contentScrollView() const { return m_contentScrollView; }
    CollectionView *categoriesCollectionView() const { return m_categoriesCollectionView; }
    PromptSuggestionListTextInputView *promptInputView() const { return m_promptInputView; }
    Button *savePresetButton() const { return m_savePresetButton; }
    Button *managePresetButton() const { return m_managePresetButton; }
    Button *generateButton() const { return m_generateButton; }
    // The eight sections: ready-to-use, camera angles, descriptive terms, painters,
    // architectural styles, materials, camera settings and camera types.
    const QList<PromptSuggestionListInputView *> &inputViews() const { return m_inputViews; }

    // Asks for a name and saves the parts as a preset; nothing while there are none.
    void savePresetTapped();
    void showPresets();

    void selectedPromptsDidChange() override;
    void selectedCategoryDidChange(PromptSuggestionCategory category) override;

    void didAddPrompts(const QStringList &prompts) override;
    void didEnterCustomText(const QStringList &prompts) override;
    void didRemovePrompt(const QStringList &prompts) override;
    void didUndo(const QStringList &prompts) override;
    void didRedo(const QStringList &prompts) override;
    void didClearAll(const QStringList &prompts) override;
    void didBeginEditing() override {}

    void didSelectSuggestion(PromptSuggestionListInputView &section, const QStringList &prompts) override;

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    // A category chip was tapped.
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setupInputs();
    QWidget *makePresetActions();
    QWidget *makeInfoBlock();
    void setupCategories();
    void setupSections();
    void setupApplyButton();

    void presentSavePresetAlert(const QStringList &prompts);
    void savePreset(const QString &name, const QStringList &prompts);

    std::unique_ptr<PromptBuilderViewModel> m_viewModel;
    StackScrollView *m_contentScrollView = nullptr;
    CollectionView *m_categoriesCollectionView = nullptr;
    PromptSuggestionListTextInputView *m_promptInputView = nullptr;
    Button *m_savePresetButton = nullptr;
    Button *m_managePresetButton = nullptr;
    Button *m_generateButton = nullptr;
    QList<PromptSuggestionListInputView *> m_inputViews;
};
