/*
 * Tests for the generate screen, driving it much as a user would through a GenerateScreen helper.
 * The helper puts the controller at the root of a navigation stack in a shown, active window. The
 * controller gets a random generator with a fixed seed, so a test can replay the same draws and
 * predict which sample prompt appears. The tests cover the inputs' order and starting values,
 * phone and tablet layout, editing, scrolling and box taps, and the scan, preset and builder flows
 * that write into the prompt. Each flow's analytics events are checked in order.
 */
#include "Scenes/Generate/GenerateViewController.h"

#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/EmptyStateView.h"
#include "Common/Views/PopupViewController.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Services/CameraAccess.h"
#include "Platform/Services/CameraPicker.h"
#include "Platform/Services/ImageCropViewController.h"
#include "Platform/Services/TextRecognizer.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Size.h"
#include "Records/Style.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/Generate/RandomPromptSamples.h"
#include "Scenes/PromptBuilder/InputView/PromptSuggestionListInputView.h"
#include "Scenes/PromptBuilder/InputView/TextInput/PromptSuggestionListTextInputView.h"
#include "Scenes/PromptBuilder/PresetPicker/PromptPresetSelectionItem.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewController.h"
#include "Scenes/PromptBuilder/PromptBuilderViewController.h"
#include "Scenes/Settings/ProfileViewController.h"
#include "WindowTouches.h"
#include "fakes/FakeCameraAccess.h"
#include "fakes/FakeCameraPicker.h"
#include "fakes/FakeTextRecognizer.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixed, so a second generator seeded with the same number yields the same bounded draws as the
// screen's.
constexpr quint32 seed = 2026;

// The generate screen at the root of its tab's navigation stack, in a window of the
// given device.
class GenerateScreen
{
public:
    // Named colours are registered before the screen's view is built. A window that does not
    // become active is recorded as a failure, but the test still goes on.
    explicit GenerateScreen(const DeviceProfile &profile = DeviceProfile::phone())
        : window(profile)
    {
        AppColors::registerNamedColors();
        window.setRootViewController(new BaseNavigationController(screen));
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) { // the prompt takes the focus only then
            ADD_FAILURE() << "the window did not become active";
        }
        // Runs the screen's layout now, so frames read right after construction are final.
        screen->view()->layout()->activate();
    }

    TextInputView *prompt() const { return screen->promptInputView(); }
    TextView *area() const { return prompt()->inputTextView(); }
    // Gives focus with a mouse reason, as a tap would, so the text view starts editing and the
    // typed keys reach it.
    void edit(const QString &text) const
    {
        area()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(area(), text);
    }
    static void tap(QWidget *widget)
    {
        // Clicks the centre of the widget, in the widget's own coordinates.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    Button *button(const QString &name) const { return screen->view()->findChild<Button *>(name); }
    // Where a view sits in the window.
    QRect frameOf(const QWidget *view) const
    {
        // Maps the view's origin into window coordinates and keeps its size, so frames of views
        // with different parents can be compared directly.
        return QRect(view->mapTo(&window, QPoint(0, 0)), view->size());
    }
    // The popup's first child is a navigation controller whose top screen is the list picker. Null
    // comes back if either step fails, so callers assert on the result.
    static StringListSelectionViewController *pickerIn(PopupViewController *popup)
    {
        auto *navigation = qobject_cast<NavigationController *>(popup->childViewControllers().value(0));
        return navigation ? qobject_cast<StringListSelectionViewController *>(navigation->topViewController())
                          : nullptr;
    }
    // Null both when nothing is presented and when the presented controller is of another type.
    template <typename Presented>
    Presented *presented() const
    {
        return qobject_cast<Presented *>(screen->presentedViewController());
    }

    // Declared first, so it is constructed before the window and the screen and destroyed after
    // them.
    InstantAnimations instant;
    Window window;
    // A default member initializer, so the screen exists before the constructor body hands it to
    // the navigation controller.
    GenerateViewController *screen = new GenerateViewController(QRandomGenerator(seed));
};

class GenerateViewControllerTest : public testing::Test
{
protected:
    // A fresh recording service for each test, so every event list starts empty.
    void SetUp() override { analytics = RecordingAnalyticsService::install(); }

    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

TEST_F(GenerateViewControllerTest, BuildsTheInputsInOrderWithTheirStartingSelections)
{
    GenerateScreen page;
    GenerateViewController &screen = *page.screen;
    const QList<QWidget *> stacked = screen.contentScrollView()->stackView()->arrangedSubviews();
    // Six views in this order: prompt, builder actions, a separator, style, size and picture.
    ASSERT_EQ(stacked.size(), 6);
    EXPECT_EQ(stacked.at(0), screen.promptInputView());
    EXPECT_EQ(stacked.at(1), screen.promptBuilderActionsStackView());
    EXPECT_EQ(stacked.at(2)->objectName(), u"inputSeparator"_s);
    EXPECT_EQ(stacked.at(3), screen.styleInputView());
    EXPECT_EQ(stacked.at(4), screen.sizeInputView());
    EXPECT_EQ(stacked.at(5), screen.imageInputView());

    const BasicTextData &prompt = screen.promptInputView()->inputData();
    EXPECT_EQ(prompt.title, localizedString(u"generate.textInput.title"_s));
    EXPECT_EQ(prompt.placeholder, localizedString(u"generate.textInput.placeholder"_s));
    EXPECT_FALSE(prompt.topActionButtonTitle.has_value());
    EXPECT_TRUE(prompt.userInput.isEmpty());
    // The prompt accepts at most 600 characters.
    EXPECT_EQ(prompt.inputLimit, 600);
    EXPECT_TRUE(page.area()->isShowingPlaceholder());

    ASSERT_EQ(screen.styleInputView()->inputData().inputCategories.size(), Style::selectableStyles().size());
    EXPECT_EQ(screen.styleInputView()->selectedCategory()->name,
              Style::selectableStyles().first().categoryInput().name);
    // Seven canvas sizes, with the first of Size::allCases() selected.
    EXPECT_EQ(screen.sizeInputView()->inputData().inputCategories.size(), 7);
    EXPECT_EQ(screen.sizeInputView()->selectedCategory()->name,
              Size::allCases().first().categoryInput().name);
    EXPECT_FALSE(screen.imageInputView()->inputData().imageURL.has_value());
    EXPECT_FLOAT_EQ(screen.imageInputView()->inputData().imageStrenght, 0.35F);

    EXPECT_EQ(screen.newPresetButton()->title(), localizedString(u"generate.newPreset"_s));
    EXPECT_EQ(screen.generateButton()->title(), localizedString(u"generate.generateAction"_s));
    // Building the page logs no events; events come only from actions.
    EXPECT_TRUE(analytics->logged.isEmpty());
}

// The sizes the design fixes: those marked with the layout scale grow on a tablet, the
// spacings and the 48-point buttons do not.
TEST_F(GenerateViewControllerTest, LaysOutThePageForPhoneAndTablet)
{
    // On a phone the scale is 1, so scaled values equal the design's. On a tablet each scaled
    // value is multiplied by layoutScale and rounded: with a scale of 1.5, the 55-point button
    // would be qRound(82.5) = 83 high. The side margins and spacings stay as they are.
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.size.width());
        GenerateScreen page(profile);
        GenerateViewController &screen = *page.screen;
        const qreal scale = profile.kind == DeviceProfile::Kind::tablet ? profile.layoutScale : 1.0;
        const int width = profile.size.width();

        const QRect generate = page.frameOf(screen.generateButton());
        EXPECT_EQ(generate.left(), 24);
        EXPECT_EQ(generate.width(), width - 48);
        EXPECT_EQ(generate.height(), qRound(55 * scale));
        // bottom() is the last pixel row, so bottom() + 1 is the edge. The button's edge sits 16
        // scaled points above the bottom of the safe area.
        EXPECT_EQ(generate.bottom() + 1,
                  profile.size.height() - profile.safeArea.bottom() - qRound(16 * scale));
        // The button floats over the page, which runs to the bottom: nothing lies behind it.
        StackScrollView *scroll = screen.contentScrollView();
        EXPECT_EQ(page.frameOf(scroll).bottom() + 1, profile.size.height());
        EXPECT_EQ(screen.view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly),
                  (QList<QWidget *>{scroll, screen.generateButton()}));
        // 24 points at the top and 96 scaled points at the bottom. The bottom inset is more than
        // the button's 55 + 16 = 71 scaled points, so the last input can scroll fully above it.
        EXPECT_EQ(scroll->contentInset(), QMarginsF(0, 24, 0, 96 * scale));
        EXPECT_EQ(scroll->width(), width);

        const QList<QWidget *> stacked = scroll->stackView()->arrangedSubviews();
        // Side insets per view: 24 for the prompt and the actions, 32 for the separator, none for
        // the style row, and 24 for size and picture. Each width is the window width minus twice
        // its inset; for the separator that is width − 64.
        const QList<int> insets{24, 24, 32, 0, 24, 24};
        for (int i = 0; i < stacked.size(); ++i) {
            EXPECT_EQ(stacked.at(i)->x(), insets.at(i)) << i;
            EXPECT_EQ(stacked.at(i)->width(), width - 2 * insets.at(i)) << i;
        }
        EXPECT_EQ(scroll->stackView()->y(), 16);
        // Each gap is the next view's top minus this view's bottom: 24 after the prompt, 32 on
        // each side of the separator, then 24 and 24.
        const QList<int> spacings{24, 32, 32, 24, 24};
        for (int i = 0; i < spacings.size(); ++i) {
            EXPECT_EQ(stacked.at(i + 1)->y() - (stacked.at(i)->y() + stacked.at(i)->height()), spacings.at(i))
                << i;
        }
        EXPECT_EQ(stacked.at(2)->height(), 1);

        for (const QString &name : {u"presetListButton"_s, u"randomTextButton"_s}) {
            EXPECT_EQ(page.button(name)->size(), QSize(48, 48)) << name.toStdString();
        }
        // right() is the last pixel column, so subtracting it and 1 gives the gap: 16 points
        // between the two 48-point buttons.
        EXPECT_EQ(page.button(u"randomTextButton"_s)->x() -
                      page.button(u"presetListButton"_s)->geometry().right() - 1,
                  16);
        EXPECT_EQ(screen.newPresetButton()->x(), 0); // the buttons sit at the row's leading side
    }
}

// The random button and the prompt's top action each make one bounded draw from the seeded
// generator. A second generator seeded alike therefore predicts both prompts in order, and each
// tap logs one surpriseMeClicked.
TEST_F(GenerateViewControllerTest, RandomPromptsAreIndependentSeededDraws)
{
    GenerateScreen page;
    QRandomGenerator expected(seed);
    const QStringList &samples = randomPromptSamples();

    GenerateScreen::tap(page.button(u"randomTextButton"_s));
    EXPECT_EQ(page.prompt()->inputData().userInput, samples.at(expected.bounded(int(samples.size()))));
    page.screen->didTapTopAction(); // the prompt's own top action draws too
    EXPECT_EQ(page.prompt()->inputData().userInput, samples.at(expected.bounded(int(samples.size()))));
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::surpriseMeClicked, Event::surpriseMeClicked}));
}

// With nothing typed, Generate shows the missing-input alert, which the test closes with its OK
// button; that tap still logs generateArtClicked. Prompt text counts only when it holds more than
// white space. The last checks run while the text view is still editing, so the screen must read
// the live text rather than a value saved when editing ends.
TEST_F(GenerateViewControllerTest, GenerateReadsWhatIsTypedEvenWhileTheFieldHasTheFocus)
{
    GenerateScreen page;
    GenerateScreen::tap(page.screen->generateButton());
    ASSERT_NE(AlertController::lastShown(), nullptr);
    EXPECT_EQ(AlertController::lastShown()->message(), localizedString(u"request.error.missingInput"_s));
    AlertController::lastShown()->tap(localizedString(u"OK"_s));

    page.edit(u"   "_s);
    EXPECT_FALSE(page.screen->hasPromptText()); // white space only

    page.edit(u"a lighthouse"_s);
    ASSERT_TRUE(page.area()->isEditing());
    EXPECT_TRUE(page.screen->hasPromptText());
    EXPECT_EQ(page.prompt()->inputData().userInput.trimmed(), u"a lighthouse"_s);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::generateArtClicked});
}

TEST_F(GenerateViewControllerTest, OpeningAPickerOrTappingThePageEndsEditing)
{
    GenerateScreen page;
    // Each way must end editing. The text is typed again before each one, so every row starts from
    // a focused field.
    const std::vector<std::pair<const char *, std::function<void()>>> ways{
        {"size picker opens", [&] { page.screen->sizeInputView()->didTapSelectionRow(); }},
        {"picture picker opens", [&] { page.screen->imageInputView()->didTapSelectionRow(); }},
        {"tap on the page", [&] { GenerateScreen::tap(page.screen->contentScrollView()->stackView()); }},
    };
    for (const auto &[name, way] : ways) {
        SCOPED_TRACE(name);
        page.edit(u"a fox"_s);
        ASSERT_TRUE(page.area()->isEditing());
        way();
        EXPECT_FALSE(page.area()->isEditing());
    }
    // Closing a picker leaves the keyboard alone.
    page.area()->setFocus(Qt::MouseFocusReason);
    // The call a box makes when it closes; unlike opening a picker, it must leave the focus where
    // it is.
    page.screen->didChangeExpansion(false);
    EXPECT_TRUE(page.area()->isEditing());
}

// Opening a box or handing over a prompt changes what the page holds, never where it
// stands: only the user scrolls it, whether it rests at its top or at its end.
TEST_F(GenerateViewControllerTest, NeitherAnOpeningBoxNorAHandedOverPromptScrollsThePage)
{
    // Each change runs on a fresh page, once with the page at its top and once at its end. Posted
    // layout requests are flushed before the offset is read and again after the change, so any
    // layout-driven scroll would show up in the comparison.
    const std::vector<std::pair<const char *, void (*)(GenerateViewController &)>> changes{
        {"size box opens",
         [](GenerateViewController &screen) { screen.sizeInputView()->didTapSelectionRow(); }},
        {"picture box opens",
         [](GenerateViewController &screen) { screen.imageInputView()->didTapSelectionRow(); }},
        {"example tried",
         [](GenerateViewController &screen) {
             TextToImageUserArtModel example;
             example.request.textPrompts = {Prompt{u"a paper crane"_s, 1.0}};
             screen.tryDiscoverItem(example);
         }},
        {"prompt built", [](GenerateViewController &screen) { screen.didApplyPrompt(u"soft light"_s); }},
        {"preset picked",
         [](GenerateViewController &screen) {
             screen.didSelect(PromptPresetSelectionItem({QUuid::createUuid(), u"Mood"_s, {u"calm"_s}}));
         }},
    };
    for (const auto &[name, change] : changes) {
        for (const bool atEnd : {false, true}) {
            SCOPED_TRACE(std::string(name) + (atEnd ? ", page at its end" : ", page at its top"));
            GenerateScreen page;
            StackScrollView *scroll = page.screen->contentScrollView();
            // Flushing layout first gives the scroll view its real content height, so
            // maximumContentOffset is the true end.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (atEnd) {
                scroll->setContentOffset(scroll->maximumContentOffset());
            }
            const QPointF before = scroll->contentOffset();

            change(*page.screen);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

            EXPECT_EQ(scroll->contentOffset(), before);
        }
    }
}

// A drag that starts on a box's header scrolls the page like one on a button does, and
// opens nothing; a tap there still opens the box.
TEST_F(GenerateViewControllerTest, ADragFromABoxScrollsThePageAndATapStillOpensIt)
{
    // Both kinds of expandable box, so the drag and tap rules are checked for each.
    const std::vector<std::pair<const char *, ExpandableBoxView *(*)(GenerateViewController &)>> boxes{
        {"canvas size",
         [](GenerateViewController &screen) -> ExpandableBoxView * { return screen.sizeInputView(); }},
        {"reference image",
         [](GenerateViewController &screen) -> ExpandableBoxView * { return screen.imageInputView(); }},
    };
    for (const auto &[name, boxOf] : boxes) {
        SCOPED_TRACE(name);
        GenerateScreen page;
        StackScrollView *scroll = page.screen->contentScrollView();
        ExpandableBoxView *box = boxOf(*page.screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        scroll->setContentOffset(scroll->maximumContentOffset());
        const qreal bottom = scroll->contentOffset().y();
        // The page must be able to scroll at all, or a drag would have nothing to move.
        ASSERT_GT(bottom, 0.0);

        // Drags from (12, 12) inside the box's header by 60 points downward; the page follows, so
        // its offset falls by 60 from the end.
        WindowTouches(box).drag({12, 12}, {0, 60}, 1000);
        EXPECT_EQ(scroll->contentOffset().y(), bottom - 60) << "the page followed the finger";
        EXPECT_FALSE(box->isExpanded());
    }
    // A fresh page, so the tap check does not depend on the scroll state left by the drags.
    GenerateScreen page;
    ExpandableBoxView *box = page.screen->sizeInputView();
    // A tap at the same point, with no movement, opens the box.
    WindowTouches(box).tap({12, 12}, 5000);
    EXPECT_TRUE(box->isExpanded());
}

// The scan button's sheet leads, through a picture and its crop, to the text read from
// it: it joins the prompt after ", ", or becomes the prompt when there is none.
TEST_F(GenerateViewControllerTest, AScannedTextJoinsThePrompt)
{
    // The fakes are installed as shared services before any page is built: the camera returns a
    // plain white picture, and the recognizer returns two lines, which the screen joins with a
    // newline.
    auto camera = std::make_unique<FakeCameraPicker>();
    QImage page(320, 240, QImage::Format_RGB32);
    page.fill(Qt::white);
    camera->picture = page;
    CameraPicker::setShared(std::move(camera));
    CameraAccess::setShared(std::make_unique<FakeCameraAccess>());
    TextRecognizer::setShared(
        std::make_shared<FakeTextRecognizer>(QStringList{u"misty harbour"_s, u"at dawn"_s}));

    // Two cases: "a cat" gets ", " and then the scanned text after it, while an empty prompt
    // becomes the scanned text alone.
    for (const auto &[before, after] : {std::pair(u"a cat"_s, u"a cat, misty harbour\nat dawn"_s),
                                        std::pair(QString(), u"misty harbour\nat dawn"_s)}) {
        SCOPED_TRACE(before.toStdString());
        GenerateScreen page;
        if (!before.isEmpty()) {
            page.prompt()->setText(before);
        }
        page.screen->didTapScanText();
        auto *sheet = page.presented<AlertController>();
        ASSERT_NE(sheet, nullptr);
        // Choosing the camera in the sheet leads, once the fake picture arrives, to the crop
        // screen; done() accepts the crop and starts recognition.
        sheet->tap(localizedString(u"scanText.camera"_s));
        ASSERT_TRUE(
            QTest::qWaitFor([&page] { return page.presented<ImageCropViewController>() != nullptr; }, 5000));
        page.presented<ImageCropViewController>()->done();
        // Recognition ends asynchronously, so the test waits until the prompt differs from both
        // possible starting values, empty and "a cat".
        ASSERT_TRUE(QTest::qWaitFor(
            [&page] {
                return !page.prompt()->inputData().userInput.isEmpty() &&
                       page.prompt()->inputData().userInput != u"a cat"_s;
            },
            5000));
        EXPECT_EQ(page.prompt()->inputData().userInput, after);
    }
    // Shared services outlast the test, so they are reset for the tests that follow.
    CameraPicker::setShared(nullptr);
    CameraAccess::setShared(nullptr);
    TextRecognizer::setShared(nullptr);
}

TEST_F(GenerateViewControllerTest, BarItemsAndPromptBuilder)
{
    GenerateScreen page;
    // Tapping the title presents nothing.
    page.screen->titleDidTap();
    EXPECT_EQ(page.screen->presentedViewController(), nullptr);

    page.screen->settingsDidTap();
    auto *settings = page.presented<NavigationController>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->modalPresentationStyle(), PresentationStyle::fullScreen);
    EXPECT_NE(qobject_cast<ProfileViewController *>(settings->topViewController()), nullptr);
    // Dismissed without animation before the builder is opened from the same screen.
    page.screen->dismiss(false);

    GenerateScreen::tap(page.screen->newPresetButton());
    auto *builder = page.presented<NavigationController>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->modalPresentationStyle(), PresentationStyle::sheet);
    auto *screen = qobject_cast<PromptBuilderViewController *>(builder->topViewController());
    ASSERT_NE(screen, nullptr);
    // The builder reports back to this screen, which is how a built prompt reaches it in the last
    // test.
    EXPECT_EQ(screen->viewModel().promptBuilderDelegate.get(), page.screen);
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::settingsPageOpened, Event::newPresetClicked}));
}

TEST_F(GenerateViewControllerTest, PickingAPresetAppendsItsPartsToThePrompt)
{
    // Presets are kept globally, so they are stored before the page is built; the popup lists them
    // in this order.
    GlobalVarManager::promptPresets.setWrappedValue(
        {{QUuid::createUuid(), u"Colours"_s, {u"red"_s, u"blue"_s}},
         {QUuid::createUuid(), u"Mood"_s, {u"calm"_s}}});
    GenerateScreen page;
    page.prompt()->setText(u"a cat"_s);

    GenerateScreen::tap(page.button(u"presetListButton"_s));
    auto *popup = page.presented<PopupViewController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->style(), FNMPopupStyle::bottomSheet);
    // A bottom sheet as wide as the screen's view and 400 points high.
    EXPECT_EQ(popup->size(), QSizeF(page.screen->view()->width(), 400));
    auto *picker = GenerateScreen::pickerIn(popup);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->viewModel->items->size(), 2);
    EXPECT_EQ(picker->viewModel->items->at(1)->title(), u"Mood"_s);

    // Choosing the first preset adds each of its parts after "a cat", each after ", ", and closes
    // the popup.
    page.screen->didSelect(*picker->viewModel->items->at(0));
    EXPECT_EQ(page.prompt()->inputData().userInput, u"a cat, red, blue"_s);
    EXPECT_EQ(page.screen->presentedViewController(), nullptr);
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::myPresetsClicked, Event::myPresetSelected}));
}

TEST_F(GenerateViewControllerTest, EmptyPresetListLeadsToThePromptBuilder)
{
    GenerateScreen page;
    GenerateScreen::tap(page.button(u"presetListButton"_s));
    auto *popup = page.presented<PopupViewController>();
    ASSERT_NE(popup, nullptr);
    auto *picker = GenerateScreen::pickerIn(popup);
    ASSERT_NE(picker, nullptr);
    // With no presets the list is hidden and the empty view is shown; its action opens the builder
    // and logs newPresetClicked.
    EXPECT_TRUE(picker->listTableView()->isHidden());
    EXPECT_FALSE(picker->emptyView()->isHidden());

    picker->emptyView()->viewModel().buttonAction();
    auto *builder = page.presented<NavigationController>();
    ASSERT_NE(builder, nullptr);
    EXPECT_NE(qobject_cast<PromptBuilderViewController *>(builder->topViewController()), nullptr);
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::myPresetsClicked, Event::newPresetClicked}));
}

// A choice made while the sheet still slides in closes it once it is in.
TEST_F(GenerateViewControllerTest, ChoiceDuringTheSheetsSlideStillClosesIt)
{
    GlobalVarManager::promptPresets.setWrappedValue({{QUuid::createUuid(), u"Colours"_s, {u"red"_s}}});
    GenerateScreen page;
    // Instant animation is turned off only after the page is built, so the sheet really slides and
    // the choice arrives during the slide.
    Animator::shared().setInstant(false);
    page.screen->showPresetList();
    auto *popup = page.presented<PopupViewController>();
    ASSERT_NE(popup, nullptr);
    page.screen->didSelect(*GenerateScreen::pickerIn(popup)->viewModel->items->at(0));
    // The prompt was empty, so the preset's single part becomes the whole prompt with no
    // separator.
    EXPECT_EQ(page.prompt()->inputData().userInput, u"red"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.screen->presentedViewController() == nullptr; }, 5000));

    // With no presets the list opens to its empty state. Its action, called during the slide, must
    // still lead to the builder once the sheet has closed.
    GlobalVarManager::promptPresets.setWrappedValue({});
    page.screen->showPresetList();
    page.screen->didTapEmptyStateAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.presented<NavigationController>() != nullptr; }, 5000));
    EXPECT_NE(qobject_cast<PromptBuilderViewController *>(
                  page.presented<NavigationController>()->topViewController()),
              nullptr);
}

// The whole way through the builder: two suggestions and a typed part, applied, end up
// behind what the prompt held; the builder closes.
TEST_F(GenerateViewControllerTest, PromptBuiltInTheBuilderLandsInThePrompt)
{
    GenerateScreen page;
    page.prompt()->setText(u"a cat"_s);
    GenerateScreen::tap(page.screen->newPresetButton());
    auto *navigation = page.presented<NavigationController>();
    ASSERT_NE(navigation, nullptr);
    auto *builder = qobject_cast<PromptBuilderViewController *>(navigation->topViewController());
    ASSERT_NE(builder, nullptr);
    // Lets the builder choose its first category and lays it out, so the suggestion cells exist
    // before they are looked up.
    QCoreApplication::processEvents(); // the first category is chosen
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // The third input view holds the descriptive terms, as the check on its static name confirms.
    PromptSuggestionListInputView *terms = builder->inputViews().at(2);
    ASSERT_EQ(terms->suggestionListModel().staticName(), u"descriptiveTerms"_s);
    for (int card : {1, 0}) {
        QWidget *cell = terms->promptGroupsCollectionView()->cellForItem({0, card});
        ASSERT_NE(cell, nullptr);
        GenerateScreen::tap(cell);
    }
    TextView *field = builder->promptInputView()->inputTextView();
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, u"soft light"_s);
    // Return adds the typed text as a part; the builder lists it before the two tapped
    // suggestions.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(builder->promptInputView()->selectedPrompts(),
              (QStringList{u"soft light"_s, u"anime"_s, u"animation"_s}));

    // Applying adds the builder's parts after the existing prompt, each after ", ". It updates
    // both the input data and the visible text and dismisses the builder. The events run from
    // opening, through each choice, to presetApplied.
    GenerateScreen::tap(builder->generateButton());
    EXPECT_EQ(page.prompt()->inputData().userInput, u"a cat, soft light, anime, animation"_s);
    EXPECT_EQ(page.area()->text(), u"a cat, soft light, anime, animation"_s);
    EXPECT_EQ(page.screen->presentedViewController(), nullptr);
    EXPECT_EQ(analytics->events(),
              (QList<Event>{Event::newPresetClicked, Event::categoryClicked, Event::promptSuggestionSelected,
                            Event::promptSuggestionSelected, Event::promptSuggestionCustomTextEntered,
                            Event::presetApplied}));
}
