#pragma once

#include "Generation/GenerationRoad.h"
#include "InputViews/Views/ExpandableCategoryInputViewDelegate.h"
#include "InputViews/Views/ExpandableImagePickerViewDelegate.h"
#include "InputViews/Views/TextInputViewDelegate.h"
#include "Records/Size.h"
#include "Records/Style.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionDelegate.h"
#include "Scenes/PromptBuilder/PromptBuilderDelegate.h"
#include "TextScanner/TextScannerViewController.h"
#include "TryDiscoverItemDelegate.h"

#include <QRandomGenerator>
#include <memory>

class AnchorLayout;
class ProgressOverlayView;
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
                               public StringListSelectionDelegate,
                               public PromptBuilderDelegate,
                               public TryDiscoverItemDelegate
{
    Q_OBJECT

public:
    // The generator draws the random sample prompts; tests give a seeded one.
    explicit GenerateViewController(QRandomGenerator random = QRandomGenerator::securelySeeded());
    ~GenerateViewController() override;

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
    // The chosen prompt, style, size and reference picture go on the generation road.
    void generate();
    void dismissKeyboard();

    void didTapTopAction() override;
    void didTapScanText() override;
    void didTapPasteText() override {}
    void didBeginEditing() override {}
    // Both expandable pickers: opening one closes the keyboard.
    void didChangeExpansion(bool isExpanded) override;
    void didTapUploadImage() override;
    // The photo picker; a picked picture becomes the reference picture.
    void presentImagePicker();
    // Writes the picked picture as the reference picture file, off the GUI thread, and
    // shows it in the picture picker. A failed write keeps the picker as it was.
    void saveReferenceImage(const QImage &image);
    void didSelect(const SelectionListItemProtocol &item) override;
    void didTapEmptyStateAction() override;
    // Closes the prompt builder and adds its prompt behind what the prompt holds.
    void didApplyPrompt(const QString &prompt) override;
    // Shows the generate tab with the example's prompt and style.
    void tryDiscoverItem(const TextToImageUserArtModel &artwork) override;
    // Shows the generate tab with its inputs unchanged.
    void tryDiscoverItem(const ImageToImageUserArtModel &artwork) override;

protected:
    void viewDidLoad() override;
    // A scanned text joins the prompt after ", ".
    void didScanText(const QString &text) override;

private:
    void showLoading();
    void hideLoading();
    // What the generation road shows here: the overlay over the whole tab bar, alerts, and
    // the new artwork's page.
    template <typename Art>
    typename GenerationRoad<Art>::Display roadDisplay();
    template <typename Art>
    void presentResult(const Art &artwork);
    // An example to try: dismiss what covers the tab bar, show this tab, and take over a
    // text example's prompt and style.
    void takeOverExample(const std::optional<TextToImageUserArtModel> &example);

    void setupNavigationBar();
    void setupInputs();
    void setupGenerateButton();
    QWidget *makeActionRow();

    QRandomGenerator m_random;
    std::unique_ptr<TextToImageServiceProtocol> m_textToImageService;
    std::unique_ptr<ImageToImageServiceProtocol> m_imageToImageService;
    GenerationRoad<TextToImageUserArtModel> m_textRoad;
    GenerationRoad<ImageToImageUserArtModel> m_imageRoad;
    std::unique_ptr<ProgressOverlayView> m_loadingView;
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
