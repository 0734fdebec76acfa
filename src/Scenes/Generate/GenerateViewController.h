#pragma once

#include "InputViews/Views/ExpandableCategoryInputViewDelegate.h"
#include "InputViews/Views/ExpandableImagePickerViewDelegate.h"
#include "InputViews/Views/TextInputViewDelegate.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionDelegate.h"
#include "TextScanner/TextScannerViewController.h"

#include <QRandomGenerator>

class AnchorLayout;
class Button;
class CategoryInputView;
class ExpandableCategoryInputView;
class ExpandableImagePickerView;
class StackScrollView;
class TextInputView;

// The creation screen, root of the first tab: one scrolling page with the prompt, its
// actions (prompt builder, saved presets, a random sample prompt), the style, size and
// reference-picture pickers, and the generate button floating at the bottom.
class GenerateViewController : public TextScannerViewController,
                               public TextInputViewDelegate,
                               public ExpandableCategoryInputViewDelegate,
                               public ExpandableImagePickerViewDelegate,
                               public StringListSelectionDelegate
{
    Q_OBJECT

public:
    // The generator draws the random sample prompts; tests give a seeded one.
    explicit GenerateViewController(QRandomGenerator random = QRandomGenerator::securelySeeded());

    // The screen's views, from viewDidLoad() on.
    StackScrollView *contentScrollView() const { return m_contentScrollView; }
    TextInputView *promptInputView() const { return m_promptInputView; }
    QWidget *promptBuilderActionsStackView() const { return m_promptBuilderActionsStackView; }
    Button *newPresetButton() const { return m_newPresetButton; }
    ExpandableImagePickerView *imageInputView() const { return m_imageInputView; }
    CategoryInputView *styleInputView() const { return m_styleInputView; }
    ExpandableCategoryInputView *sizeInputView() const { return m_sizeInputView; }
    Button *generateButton() const { return m_generateButton; }

    // The logo in the bar: tapping it does nothing.
    void titleDidTap() {}
    void settingsDidTap();
    void openPromptBuilder();
    void showPresetList();
    void fillRandomPrompt();
    void generateTapped();
    // Whether the prompt holds more than white space; what is typed counts even while
    // the field still has the focus.
    bool hasPromptText();
    void dismissKeyboard();

    void didTapTopAction() override;
    void didTapScanText() override;
    void didTapPasteText() override {}
    void didBeginEditing() override {}
    // Both expandable pickers: opening one closes the keyboard.
    void didChangeExpansion(bool isExpanded) override;
    void didTapUploadImage() override;
    void didSelect(const SelectionListItemProtocol &item) override;
    void didTapEmptyStateAction() override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupNavigationBar();
    void setupInputs();
    void setupGenerateButton();
    QWidget *makeActionRow();
    Button *makeButton(std::function<void()> action);

    QRandomGenerator m_random;
    StackScrollView *m_contentScrollView = nullptr;
    TextInputView *m_promptInputView = nullptr;
    QWidget *m_promptBuilderActionsStackView = nullptr;
    Button *m_newPresetButton = nullptr;
    ExpandableImagePickerView *m_imageInputView = nullptr;
    CategoryInputView *m_styleInputView = nullptr;
    ExpandableCategoryInputView *m_sizeInputView = nullptr;
    Button *m_generateButton = nullptr;
    AnchorLayout *m_layout = nullptr;
};
