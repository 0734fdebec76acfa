/*
 * Tests for the prompt builder screen. The fixture opens the builder in a navigation controller
 * presented from a root controller, and its view model's delegate points at a RecordingReceiver
 * that collects every applied prompt. Tests tap category chips, suggestion cards, the chip editor
 * and the buttons. They check which sections show, the selected parts, the apply button, stored
 * presets, alerts, layout, and the recorded analytics events with their parameters. Opening logs
 * one categoryClicked event, which loggedSinceOpening drops. Saving and failed writes finish
 * later, so tests wait for the matching event or alert. Tests that need another device profile or
 * language call open again, which replaces the window.
 */
#include "Scenes/PromptBuilder/PromptBuilderViewController.h"

#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "FileSizeLimit.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/InputView/PromptSuggestionListInputView.h"
#include "Scenes/PromptBuilder/InputView/TextInput/PromptSuggestionListTextInputView.h"
#include "Scenes/PromptBuilder/Presets/PromptPresetsViewController.h"
#include "Scenes/PromptBuilder/PromptCategorySelection/PromptCategoryCollectionViewCell.h"
#include "WindowTouches.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Events compare and print with their properties.
static bool operator==(const RecordingAnalyticsService::LoggedEvent &one,
                       const RecordingAnalyticsService::LoggedEvent &other)
{
    // Needed for EXPECT_EQ on QList<Logged>, since QList equality compares element by element;
    // both the event and its optional parameters must match.
    return one.event == other.event && one.parameters == other.parameters;
}

static void PrintTo(const RecordingAnalyticsService::LoggedEvent &logged, std::ostream *os)
{
    PrintTo(logged.event, os);
    // Parameters are optional. Events such as managePresetsClicked, logged with std::nullopt,
    // print as the event alone.
    if (logged.parameters) {
        *os << ' ';
        PrintTo(*logged.parameters, os);
    }
}

namespace {

using Logged = RecordingAnalyticsService::LoggedEvent;

// Stands in for the screen that receives the built prompt, keeping each prompt in the order it was
// applied; tests clear it between cases.
struct RecordingReceiver : QObject, PromptBuilderDelegate
{
    void didApplyPrompt(const QString &prompt) override { applied << prompt; }
    QStringList applied;
};

// The builder as the generate screen shows it: in a plain navigation controller,
// presented as a sheet, its view model handing its prompt to a receiver.
class BuilderTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Fonts::load(); }

    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        // Every test starts with a phone builder already open.
        open(DeviceProfile::phone());
    }

    void open(const DeviceProfile &profile)
    {
        window = std::make_unique<Window>(profile);
        opener = new BaseViewController;
        window->setRootViewController(opener);
        window->show();
        window->activateWindow();
        // The typing test needs the window active to take keyboard focus and key clicks. An ASSERT
        // here returns only from open.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto viewModel = std::make_unique<PromptBuilderViewModel>();
        // The receiver is declared before the window, so it is destroyed after it.
        viewModel->promptBuilderDelegate = &receiver;
        builder = new PromptBuilderViewController(std::move(viewModel));
        opener->present(new NavigationController(builder), true);
        // The first category is chosen on the next turn of the event loop.
        QCoreApplication::processEvents();
        // Settles after the extra event-loop turn above, so the first category's sections are laid
        // out before any test reads them.
        settle();
    }

    void settle() const
    {
        // Sends pending layout requests first, then handles whatever those layouts posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    QStringList shownSections() const
    {
        // Lists, in stack order, only the arranged subviews that are suggestion lists and are not
        // hidden, by static name.
        QStringList names;
        for (QWidget *view : builder->contentScrollView()->stackView()->arrangedSubviews()) {
            if (auto *section = qobject_cast<PromptSuggestionListInputView *>(view);
                section && !section->isHidden()) {
                names << section->suggestionListModel().staticName();
            }
        }
        return names;
    }

    static void tap(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void tapCategory(int index) const
    {
        CollectionView *row = builder->categoriesCollectionView();
        // Scrolls without animation so the chip has a cell on screen; cellForItem returns null
        // otherwise, which the ASSERT below catches.
        row->scrollToItem({0, index}, ScrollPosition::centeredHorizontally, false);
        QWidget *chip = row->cellForItem({0, index});
        ASSERT_NE(chip, nullptr);
        tap(chip);
    }

    PromptSuggestionListInputView *section(const QString &name) const
    {
        // Searches every input view, hidden ones included; returns null when no section has that
        // name.
        for (PromptSuggestionListInputView *view : builder->inputViews()) {
            if (view->suggestionListModel().staticName() == name) {
                return view;
            }
        }
        return nullptr;
    }

    // Drops the first entry, the categoryClicked logged on opening. This is only meaningful while
    // nothing has cleared the log since opening.
    QList<Logged> loggedSinceOpening() const { return analytics->logged.mid(1); }
    QList<PromptPreset> stored() const { return GlobalVarManager::promptPresets.wrappedValue(); }

    InstantAnimations instant;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    RecordingReceiver receiver;
    std::unique_ptr<Window> window;
    BaseViewController *opener = nullptr;
    PromptBuilderViewController *builder = nullptr;
};

} // namespace

TEST_F(BuilderTest, OpensWithNothingToApplyAndTheCharactersChosen)
{
    EXPECT_EQ(builder->title(), localizedString(u"promptBuilder.navbar.title"_s));
    EXPECT_TRUE(builder->generateButton()->isHidden());
    EXPECT_EQ(builder->categoriesCollectionView()->indexPathForSelectedItem(),
              std::optional<IndexPath>({0, 0}));
    EXPECT_EQ(builder->viewModel().selectedCategory(), PromptSuggestionCategory::characters);
    EXPECT_EQ(shownSections(), (QStringList{u"readyToUse"_s, u"descriptiveTerms"_s}));
    // Opening logs categoryClicked only; promptSuggestionCategorySelected comes only from a tap,
    // as the next test shows.
    EXPECT_EQ(analytics->logged, (QList<Logged>{{Event::categoryClicked,
                                                 AnalyticsParameters{{u"CategoryId"_s, u"characters"_s}}}}));

    const QList<PromptSuggestionListInputView *> sections = builder->inputViews();
    QStringList order;
    for (PromptSuggestionListInputView *view : sections) {
        order << view->suggestionListModel().staticName();
    }
    // The builder holds all eight sections, while the characters category shows just two of them.
    EXPECT_EQ(order, (QStringList{u"readyToUse"_s, u"cameraAngles"_s, u"descriptiveTerms"_s, u"paintedBy"_s,
                                  u"architecturalStyles"_s, u"constructionMaterial"_s, u"cameraAdjustments"_s,
                                  u"variousCameraTypes"_s}));
    const ChipTextData &chips = builder->promptInputView()->inputData();
    EXPECT_EQ(chips.title, localizedString(u"promptBuilder.newPreset"_s));
    EXPECT_EQ(chips.placeholder, localizedString(u"promptBuilder.newPreset.placeholder"_s));
    // The chip editor accepts at most 600 characters.
    EXPECT_EQ(chips.inputLimit, 600);
}

TEST_F(BuilderTest, ACategoryChipShowsTheSectionsThatHoldItsSuggestions)
{
    const struct
    {
        int chip;
        QString category;
        QStringList sections;
    } cases[] = {
        {1,
         u"photography"_s,
         {u"readyToUse"_s, u"cameraAngles"_s, u"cameraAdjustments"_s, u"variousCameraTypes"_s}},
        {2, u"architecture"_s, {u"readyToUse"_s, u"architecturalStyles"_s, u"constructionMaterial"_s}},
        {3, u"portraits"_s, {u"readyToUse"_s, u"paintedBy"_s}},
        {4, u"cityscapes"_s, {u"readyToUse"_s, u"paintedBy"_s}},
        {4, u"cityscapes"_s, {u"readyToUse"_s, u"paintedBy"_s}}, // the chosen chip again
        {0, u"characters"_s, {u"readyToUse"_s, u"descriptiveTerms"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category.toStdString());
        // Cleared for each case, so each case expects exactly the two events its tap logs.
        analytics->logged.clear();
        tapCategory(c.chip);
        EXPECT_EQ(shownSections(), c.sections);
        EXPECT_EQ(builder->categoriesCollectionView()->indexPathForSelectedItem(),
                  std::optional<IndexPath>({0, c.chip}));
        EXPECT_EQ(analytics->logged,
                  (QList<Logged>{{Event::categoryClicked, AnalyticsParameters{{u"CategoryId"_s, c.category}}},
                                 {Event::promptSuggestionCategorySelected,
                                  AnalyticsParameters{{u"Category"_s, c.category}}}}));
    }
}

TEST_F(BuilderTest, ASuggestionAddsItsFragmentsEachTimeItIsTapped)
{
    PromptSuggestionListInputView *recipes = section(u"readyToUse"_s);
    // Settles so the section's cards are laid out before the first card is looked up.
    settle();
    QWidget *card = recipes->promptGroupsCollectionView()->cellForItem({0, 0});
    ASSERT_NE(card, nullptr);
    tap(card);
    tap(card);

    const QStringList fragments =
        recipes->filteredListModel().promptGroup().promptSuggestions.first().prompts;
    // Tapping twice appends the same fragments twice: nothing removes duplicates, and the editor
    // and the view model agree.
    EXPECT_EQ(builder->promptInputView()->selectedPrompts(), fragments + fragments);
    EXPECT_EQ(builder->viewModel().selectedPrompts(), fragments + fragments);
    EXPECT_FALSE(builder->generateButton()->isHidden());
    const Logged selected{
        Event::promptSuggestionSelected,
        AnalyticsParameters{{u"SuggestionGroup"_s, u"readyToUse"_s}, {u"Prompts"_s, fragments}}};
    // One promptSuggestionSelected event per tap, naming the group and carrying the fragments.
    EXPECT_EQ(loggedSinceOpening(), (QList<Logged>{selected, selected}));
}

TEST_F(BuilderTest, ApplyShowsOnlyWhileThereArePartsToApply)
{
    const auto applyHidden = [&] { return builder->generateButton()->isHidden(); };
    PromptSuggestionListTextInputView *editor = builder->promptInputView();
    editor->inputTextView()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(editor->inputTextView(), u"a fox"_s);
    // Typed text turns into a part only when Return ends editing, and only then does apply show.
    EXPECT_TRUE(applyHidden()) << "typed text is not a part until editing ends";
    QTest::keyClick(editor->inputTextView(), Qt::Key_Return);
    EXPECT_FALSE(applyHidden());
    editor->undo();
    EXPECT_TRUE(applyHidden());
    editor->redo();
    EXPECT_FALSE(applyHidden());
    // Clear all empties both the editor and the view model, which hides apply again.
    tap(editor->clearAllButton());
    EXPECT_TRUE(applyHidden());
    EXPECT_TRUE(builder->viewModel().selectedPrompts().isEmpty());
}

TEST_F(BuilderTest, SavingAsksForANameAndKeepsItAsTyped)
{
    const QUuid earlier = QUuid::createUuid();
    // The alert's answer: a name for OK, none for Cancel; no alert without parts.
    const struct
    {
        const char *what;
        QStringList parts;
        std::optional<QString> answer;
        bool saved;
        // Cases run in order over one shared stored list, so each case's names include what
        // earlier cases saved.
        QStringList names; // stored, newest first
    } cases[] = {
        {"no parts: no alert", {}, std::nullopt, false, {u"Older"_s}},
        {"cancelled", {u"a"_s}, std::nullopt, false, {u"Older"_s}},
        {"an empty name", {u"a"_s}, u""_s, false, {u"Older"_s}},
        {"a name of spaces, as typed", {u"a"_s}, u"   "_s, true, {u"   "_s, u"Older"_s}},
        {"a name", {u"a"_s, u"b"_s}, u"Dusk"_s, true, {u"Dusk"_s, u"   "_s, u"Older"_s}},
        {"the same name again",
         {u"a"_s, u"b"_s},
         u"Dusk"_s,
         true,
         {u"Dusk"_s, u"Dusk"_s, u"   "_s, u"Older"_s}},
    };
    // The one preset present before the cases run.
    GlobalVarManager::promptPresets.setWrappedValue({{earlier, u"Older"_s, {u"x"_s}}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared first so parts from the previous case do not add up.
        builder->promptInputView()->clearAll();
        if (!c.parts.isEmpty()) {
            builder->promptInputView()->addPrompts(c.parts);
            // An alert opens only when there are parts, so an answer is queued only then. OK
            // carries the typed name; Cancel carries an empty string.
            AlertController::answerNext(c.answer ? AlertHelpers::okTitle() : localizedString(u"Cancel"_s),
                                        c.answer.value_or(QString()));
        }
        analytics->logged.clear();
        tap(builder->savePresetButton());
        if (c.saved) {
            // Storing finishes later; presetSaved marks the point at which the stored list can be
            // read.
            ASSERT_TRUE(QTest::qWaitFor([&] { return analytics->events().contains(Event::presetSaved); }));
        }

        QStringList names;
        for (const PromptPreset &preset : stored()) {
            names << preset.name;
        }
        EXPECT_EQ(names, c.names);
        QList<Event> expected;
        if (!c.parts.isEmpty()) {
            // savePresetClicked is logged only when there are parts, since with none the tap opens
            // no alert.
            expected << Event::savePresetClicked;
        }
        if (c.saved) {
            expected << Event::presetSaved;
            EXPECT_EQ(stored().first().prompts, c.parts);
            // Each save gets a new id, different from the seeded preset's.
            EXPECT_NE(stored().first().id, earlier);
        }
        EXPECT_EQ(analytics->events(), expected);
        // Saving, cancelling or refusing an empty name all leave the editor's parts as they were.
        EXPECT_EQ(builder->promptInputView()->selectedPrompts(), c.parts) << "the builder keeps its parts";
        EXPECT_EQ(builder->presentedViewController(), nullptr) << "no alert is left open";
    }
    // Two presets of one name are two presets.
    EXPECT_NE(stored().at(0).id, stored().at(1).id);
}

// Saving over a stored list that cannot be read keeps that list aside, untouched.
TEST_F(BuilderTest, SavingOverAnUnreadableListKeepsItAside)
{
    // A truncated JSON array whose id is not a UUID, written straight under the presets key.
    const QByteArray damaged("[{\"id\":\"not a uuid\"");
    Defaults::standard().setObject(GlobalVarManager::promptPresets.key(), damaged);
    builder->promptInputView()->addPrompts({u"a"_s});
    AlertController::answerNext(AlertHelpers::okTitle(), u"Dusk"_s);
    tap(builder->savePresetButton());
    // The new list holds only the preset just saved; the damaged bytes are not merged into it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().size() == 1; }));
    EXPECT_EQ(stored().first().name, u"Dusk"_s);
    const QStringList keptAside = GlobalVarManager::promptPresets.keptAsideKeys();
    ASSERT_EQ(keptAside.size(), 1);
    // The damaged bytes are copied, byte for byte, under one kept-aside key.
    EXPECT_EQ(Defaults::standard().object(keptAside.first()).toByteArray(), damaged);
}

// A full disk: the preset is not listed, and the user is told instead of finding it gone
// after a restart.
TEST_F(BuilderTest, APresetThatCannotBeStoredIsSaidAndNotListed)
{
    QList<PromptPreset> earlier;
    for (int i = 0; i < 100; ++i) {
        earlier << PromptPreset{QUuid::createUuid(), u"Preset %1"_s.arg(i), {u"a long enough part"_s}};
    }
    // result() blocks until the write finishes, and checks that the seed really was stored before
    // the limit applies.
    ASSERT_TRUE(GlobalVarManager::promptPresets.setWrappedValue(earlier).result());
    builder->promptInputView()->addPrompts({u"a"_s});
    // The name alert is answered by this queued OK, so the alert left presented afterwards is
    // expected to be the error, which is checked below.
    AlertController::answerNext(AlertHelpers::okTitle(), u"Dusk"_s);
    analytics->logged.clear();
    {
        FileSizeLimit fullDisk(1024);
        tap(builder->savePresetButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return builder->presentedViewController() != nullptr; }));
    }
    auto *alert = qobject_cast<AlertController *>(builder->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), localizedString(u"request.error.somethingWentWrong"_s));
    // The stored list stays exactly as seeded, and presetSaved is never logged.
    EXPECT_EQ(stored(), earlier);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::savePresetClicked});
}

TEST_F(BuilderTest, ApplyHandsOverThePartsJoinedAndLogsTheirStart)
{
    const struct
    {
        const char *what;
        QStringList parts;
        QString prompt;
        QString logged;
    } cases[] = {
        {"two parts", {u"a"_s, u"b"_s}, u"a, b"_s, u"a, b"_s},
        {"a part with its own comma stays whole",
         {u"beautiful, full-color"_s, u"4k"_s},
         u"beautiful, full-color, 4k"_s,
         u"beautiful, full-color, 4k"_s},
        // Characters as a reader counts them: each a letter with its accent.
        {"200 characters: all handed over, 150 logged",
         {u"e\u0301"_s.repeated(200)},
         u"e\u0301"_s.repeated(200),
         u"e\u0301"_s.repeated(150)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        receiver.applied.clear();
        analytics->logged.clear();
        builder->promptInputView()->clearAll();
        builder->promptInputView()->addPrompts(c.parts);
        // Cleared again after adding, so only the events logged by the apply tap are compared.
        analytics->logged.clear();
        tap(builder->generateButton());
        // Parts are joined with ", "; a comma inside a part is kept as it is.
        EXPECT_EQ(receiver.applied, QStringList{c.prompt});
        EXPECT_EQ(analytics->logged,
                  (QList<Logged>{{Event::presetApplied, AnalyticsParameters{{u"Prompts"_s, c.logged}}}}));
    }
    // Across all three cases, applying never writes to the preset store.
    EXPECT_TRUE(stored().isEmpty()) << "apply stores nothing";
}

TEST_F(BuilderTest, WithoutAReceiverApplyKeepsTheBuilderOpenAndStillLogs)
{
    // With no delegate, nothing receives the prompt and the builder stays presented.
    builder->viewModel().promptBuilderDelegate = nullptr;
    builder->promptInputView()->addPrompts({u"a"_s});
    analytics->logged.clear();
    tap(builder->generateButton());
    EXPECT_NE(opener->presentedViewController(), nullptr);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::presetApplied});
}

TEST_F(BuilderTest, CancelClosesTheBuilderAndKeepsNothing)
{
    builder->promptInputView()->addPrompts({u"a"_s});
    analytics->logged.clear();
    // Calls the handler directly: the builder is dismissed, nothing is applied or stored, and
    // nothing at all is logged.
    builder->cancelBarButtonTapped();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(receiver.applied.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(analytics->logged.isEmpty());
}

TEST_F(BuilderTest, ManagePresetsOpensThePresetListOverTheBuilder)
{
    tap(builder->managePresetButton());
    auto *navigation = qobject_cast<NavigationController *>(builder->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    auto *presets = qobject_cast<PromptPresetsViewController *>(navigation->topViewController());
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->title(), u"My Presets"_s);
    EXPECT_EQ(navigation->modalPresentationStyle(), PresentationStyle::sheet);
    // managePresetsClicked carries no parameters.
    EXPECT_EQ(loggedSinceOpening(), (QList<Logged>{{Event::managePresetsClicked, std::nullopt}}));
}

// The page runs to the screen's bottom, under the floating apply button, with nothing
// behind the button, and its end scrolls up by 24 + 16 (× the layout scale) + 55 points:
// clear of the button on a phone, a little closer to it on a tablet, where the button grows.
TEST_F(BuilderTest, ThePageRunsUnderTheApplyButtonAndItsEndScrollsUpByTheBottomInset)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.kind == DeviceProfile::Kind::tablet ? "tablet" : "phone");
        open(profile);
        const qreal scale = LayoutConstants::layoutScale();
        StackScrollView *page = builder->contentScrollView();
        // The page's bottom edge sits at the view's bottom, not at the safe area.
        EXPECT_EQ(page->mapTo(builder->view(), QPoint(0, page->height())).y(), builder->view()->height());
        const auto pageShowsAt = [&](const QPoint &point) {
            QWidget *shown = window->childAt(builder->view()->mapTo(window.get(), point));
            return page->isAncestorOf(shown);
        };
        // With nothing chosen, the page shows to the last row of pixels.
        EXPECT_TRUE(pageShowsAt({builder->view()->width() / 2, builder->view()->height() - 1}));

        builder->promptInputView()->addPrompts({u"a"_s});
        // Photography, the longest page, so the page can scroll to an end.
        tapCategory(1); // the longest page
        settle();
        page->setContentOffset(page->maximumContentOffset());
        QWidget *apply = builder->generateButton();
        const int safeBottom = builder->view()->height() - int(builder->safeAreaInsets().bottom());
        // The button's bottom is 16 × scale above the safe bottom, and its height is 55 × scale.
        EXPECT_EQ(apply->y() + apply->height(), safeBottom - qRound(16 * scale));
        EXPECT_EQ(apply->height(), qRound(55 * scale));
        EXPECT_EQ(apply->width(), builder->view()->width() - 48);
        const QWidget *stack = page->stackView();
        const int pageEnd = stack->mapTo(builder->view(), QPoint(0, stack->height())).y();
        // With a scale of 1, the page end sits 95 above the safe bottom and the button's top 71
        // above it, a gap of 24. The inset uses an unscaled 55, so the gap becomes 24 − 55 ×
        // (scale − 1) on a tablet.
        EXPECT_NEAR(pageEnd, safeBottom - (24 + 16 * scale + 55), 1.0);
        // Around the button and below it, the page shows: nothing else lies there.
        EXPECT_TRUE(pageShowsAt({apply->x() + apply->width() / 2, apply->y() - 1}));
        EXPECT_TRUE(pageShowsAt({apply->x() + apply->width() / 2, apply->y() + apply->height() + 1}));
        EXPECT_TRUE(pageShowsAt({apply->x() - 1, apply->y() + apply->height() / 2}));
        // The builder's view has only two direct children, the page and the button, so nothing
        // else can cover the page.
        EXPECT_EQ(builder->view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly),
                  (QList<QWidget *>{page, apply}));
    }
}

TEST_F(BuilderTest, CategoryRowStartsAtTheRightInArabic)
{
    // The override comes before open, so the new builder lays out right to left.
    PreferredLanguages::setOverride(QStringList{u"ar-AR"_s});
    open(DeviceProfile::phone());
    CollectionView *row = builder->categoriesCollectionView();
    QWidget *first = row->cellForItem({0, 0});
    ASSERT_NE(first, nullptr);
    // The first chip's right edge sits 24 from the row's right edge.
    EXPECT_EQ(first->mapTo(row, QPoint(first->width(), 0)).x(), row->width() - 24);
    // Restores English for the tests that follow.
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
}

// A tapped suggestion grows the chip editor above its row, and the page stays where it
// was: the content below the editor moves down by as much, and only the user scrolls.
TEST_F(BuilderTest, ATappedSuggestionGrowsTheEditorAboveWithoutScrollingThePage)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.kind == DeviceProfile::Kind::tablet ? "tablet" : "phone");
        open(profile);
        PromptSuggestionListInputView *recipes = section(u"readyToUse"_s);
        StackScrollView *page = builder->contentScrollView();
        // Places the suggestion section 200 below the visible top, leaving a positive offset so
        // that any scroll would show.
        page->setContentOffset({0, recipes->mapTo(page->contentView(), QPoint()).y() - 200.0});
        settle();
        const QPointF offset = page->contentOffset();
        ASSERT_GT(offset.y(), 0.0);
        QWidget *card = recipes->promptGroupsCollectionView()->cellForItem({0, 0});
        ASSERT_NE(card, nullptr);
        const int cardTop = card->mapTo(window.get(), QPoint()).y();
        const int editorHeight = builder->promptInputView()->height();

        // As the window system delivers it: the window's router sees which view is pressed.
        WindowTouches(window.get()).tap(card->mapTo(window.get(), card->rect().center()), 1000);
        settle();
        // Two settles: the editor's growth can ask for a further layout pass.
        settle();

        const int growth = builder->promptInputView()->height() - editorHeight;
        ASSERT_GT(growth, 0) << "the chips take a line";
        EXPECT_EQ(page->contentOffset(), offset);
        // The card moves down by exactly the editor's growth, because the offset is unchanged.
        EXPECT_EQ(card->mapTo(window.get(), QPoint()).y(), cardTop + growth);
    }
}

// The apply button appears with the first part, over the page, which stays where it was:
// the button lies under the finger that tapped the suggestion there, and a second tap at
// the same spot applies.
TEST_F(BuilderTest, TheApplyButtonAppearsOverThePageWithoutMovingIt)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.kind == DeviceProfile::Kind::tablet ? "tablet" : "phone");
        open(profile);
        receiver.applied.clear();
        // The lowest section of the page at opening.
        PromptSuggestionListInputView *terms = section(u"descriptiveTerms"_s);
        QWidget *card = terms->promptGroupsCollectionView()->cellForItem({0, 0});
        ASSERT_NE(card, nullptr);
        // The card's middle where the button's middle will be.
        QWidget *apply = builder->generateButton();
        ASSERT_TRUE(apply->isHidden());
        // The button's middle, 16 + 27.5 = 43.5 × scale above the safe bottom; qRound makes that
        // 44 at a scale of 1.
        const int buttonMiddle = builder->view()->height() - builder->safeAreaInsets().bottom() -
                                 qRound((16 + 55 / 2.0) * LayoutConstants::layoutScale());
        const QPoint cardMiddle = card->mapTo(builder->view(), card->rect().center());
        StackScrollView *page = builder->contentScrollView();
        // Scrolls by the distance between the card's middle and where the button's middle will be.
        page->setContentOffset(page->contentOffset() + QPointF(0, cardMiddle.y() - buttonMiddle));
        settle();
        const QPointF offset = page->contentOffset();
        const QPoint spot = card->mapTo(window.get(), card->rect().center());
        // Checks that the scroll landed exactly, since an offset clamped at either end would move
        // the spot.
        ASSERT_EQ(spot.y(), builder->view()->mapTo(window.get(), QPoint(0, buttonMiddle)).y());
        WindowTouches touches(window.get());

        touches.tap(spot, 1000);
        settle();
        const QStringList fragments =
            terms->filteredListModel().promptGroup().promptSuggestions.first().prompts;
        ASSERT_EQ(builder->promptInputView()->selectedPrompts(), fragments);
        ASSERT_TRUE(apply->isVisible());
        EXPECT_EQ(page->contentOffset(), offset) << "the page did not move";
        QWidget *under = window->childAt(spot);
        // The finger's spot now hits the newly shown button, not the card under it.
        EXPECT_TRUE(under == apply || apply->isAncestorOf(under)) << "the button lies under the finger";

        touches.tap(spot, 3000);
        settle();
        EXPECT_EQ(receiver.applied, QStringList{fragments.join(u", "_s)});
        // The second tap at the same spot applies the joined fragments and adds no second copy of
        // the suggestion.
        EXPECT_EQ(builder->promptInputView()->selectedPrompts(), fragments) << "no suggestion was added";
    }
}
