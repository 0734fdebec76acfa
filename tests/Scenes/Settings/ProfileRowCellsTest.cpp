/*
 * Checks the settings rows' cells (action, switch, other-app and line) one at a time, outside any
 * table. shownCell builds each cell at the fixed phone width and its kind's row height, shows it
 * and lays it out. configure then fills it with a row model from the basic or appStore helpers,
 * and the test reads frames, texts, images or rendered pixels. One cell is often configured
 * several times in a test, so the checks cover what a refill keeps, what it clears and which row
 * kinds a cell ignores. The fixture registers the named colors before each test and holds an
 * InstantAnimations for the whole test.
 */
#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/Switch.h"
#include "PrintTo.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"
#include "Scenes/Settings/ProfileActionTableViewCell.h"
#include "Scenes/Settings/ProfileAppStoreTableViewCell.h"
#include "Scenes/Settings/ProfileLineTableViewCell.h"
#include "Scenes/Settings/ProfileSwitchTableViewCell.h"
#include "Scenes/Settings/ProfileTableViewCellModel.h"
#include "fakes/RecordingHaptics.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Action = ProfileTableViewCellAction;
using Row = ProfileTableViewCellModel;

// Every cell is resized to this width, so a right edge inset by 24 ends at 393 - 24 = 369.
constexpr int rowWidth = 393;

Row basic(const QString &text, std::optional<QString> secondary, const QString &icon, EmphasisLevel emphasis)
{
    // The action is always RateUs here, because these tests check what a cell shows, not what it
    // does.
    return {Row::Basic{{Action::Case::RateUs}, text, std::move(secondary), icon, emphasis}};
}

Row appStore(const QString &name, std::optional<QString> subtitle, const QString &badge)
{
    // The name is both the action's second argument and the primary text, and the logo is always
    // the same asset, so tests vary only the subtitle and the badge.
    return {Row::AppStore{Action::appStore(u"https://apps.vesk.example/x"_s, name), name, std::move(subtitle),
                          u"otherAppJournal"_s, badge}};
}

// Lays the row and the views inside it out as they are now.
void layOut(QWidget *row)
{
    // A change inside asks its parent for a new layout, which then asks its own parent.
    for (int level = 0; level < 3; ++level) {
        // Delivers the layout requests pending on any object, then recomputes the row. Each pass
        // picks up the requests that the previous activation raised one level further in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        row->layout()->activate();
    }
}

// A cell shown at the width of a phone's table and the given height, laid out.
template <typename Cell>
std::unique_ptr<Cell> shownCell(int height)
{
    auto cell = std::make_unique<Cell>();
    // The height differs by cell kind (46 for action and switch rows, 78 for other apps, 10 for
    // the line), and the expected frames are centred in it.
    cell->resize(rowWidth, height);
    // Shown before laying out, so layout requests on the visible widgets are acted on.
    cell->show();
    layOut(cell.get());
    return cell;
}

// Where a view sits in its row.
QRect frameIn(const QWidget *row, const QWidget *view)
{
    // mapTo walks through any nesting, so the result is in the row's own coordinates, whatever
    // stack the view sits in.
    return QRect(view->mapTo(row, QPoint(0, 0)), view->size());
}

class ProfileRowCells : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }

    // Held for the whole test, so its effect on animations covers every configure, press and
    // release.
    InstantAnimations instant;
};

} // namespace

TEST_F(ProfileRowCells, ReusedActionRowShowsOnlyWhatItsNewRowHolds)
{
    const auto cell = shownCell<ProfileActionTableViewCell>(46);
    cell->configure(basic(u"Language"_s, u"English"_s, u"Chat"_s, EmphasisLevel::less));
    // EmphasisLevel::less dims the whole stack view rather than each label.
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(cell->stackView()), ProfileActionTableViewCell::dimmedAlpha);
    EXPECT_EQ(cell->secondaryLabel()->text(), u"English"_s);
    EXPECT_FALSE(cell->leftIconImageView()->image().isNull());

    // The refill has no secondary text and an icon name with no asset behind it. The checks below
    // prove that nothing from the first fill survives: the value is emptied and the image is null.
    cell->configure(basic(u"Rate Us"_s, std::nullopt, u"noSuchIcon"_s, EmphasisLevel::normal));
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(cell->stackView()), 1.0);
    EXPECT_EQ(cell->primaryLabel()->text(), u"Rate Us"_s);
    EXPECT_TRUE(cell->secondaryLabel()->text().isEmpty());
    EXPECT_TRUE(cell->leftIconImageView()->image().isNull());

    // A row of another kind is not this cell's: it stays as it was.
    cell->configure(Row{Row::Line{}});
    cell->configure(appStore(u"Vesk Sleep"_s, u"Sounds"_s, u"GET"_s));
    EXPECT_EQ(cell->primaryLabel()->text(), u"Rate Us"_s);
}

TEST_F(ProfileRowCells, ActionRowLaysOutIconTextAndValueInsideItsSides)
{
    const auto cell = shownCell<ProfileActionTableViewCell>(46);
    cell->configure(basic(u"Language"_s, u"English"_s, u"Chat"_s, EmphasisLevel::normal));
    layOut(cell.get());
    const QRect icon = frameIn(cell.get(), cell->leftIconImageView());
    const QRect primary = frameIn(cell.get(), cell->primaryLabel());
    const QRect secondary = frameIn(cell.get(), cell->secondaryLabel());
    // The icon is vertically centred: (46 - 24) / 2 = 11.
    EXPECT_EQ(icon, QRect(24, 11, 24, 24));
    // QRect::right() is inclusive, hence the + 1. With the icon at 24..47, the primary text starts
    // at 48 + 12 = 60.
    EXPECT_EQ(primary.left(), icon.right() + 1 + 12);
    EXPECT_EQ(secondary.left(), primary.right() + 1 + 12);
    // The value ends exactly at the right margin: 393 - 24 = 369.
    EXPECT_EQ(secondary.right() + 1, rowWidth - 24);
}

// A value too long for its row shows whole, in a font shrunk to its width, never cut.
TEST_F(ProfileRowCells, ActionRowShrinksALongValueToFitInsteadOfCuttingIt)
{
    const auto cell = shownCell<ProfileActionTableViewCell>(46);
    const QString value = u"English (United Kingdom, Oxford spelling, as written in the dictionaries)"_s;
    cell->configure(basic(u"Change Language"_s, value, u"Chat"_s, EmphasisLevel::normal));
    layOut(cell.get());
    TruncatingLabel *secondary = cell->secondaryLabel();
    // Guards the premise: if the label got all the width its text wants, nothing below would test
    // shrinking.
    ASSERT_LT(secondary->width(), secondary->sizeHint().width()) << "the row is too narrow for the value";

    // shownText is the text as drawn, so equality means no ellipsis or cut.
    EXPECT_EQ(secondary->shownText(), value);
    const QRect frame = frameIn(cell.get(), secondary);
    EXPECT_LE(frame.right() + 1, rowWidth - 24);
    // Drawn inside its own box.
    QImage picture(secondary->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    secondary->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int inkRight = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Keeps the rightmost column that has any non-transparent pixel, across every row of
            // the label's picture.
            inkRight = qAlpha(picture.pixel(x, y)) > 0 ? std::max(inkRight, x) : inkRight;
        }
    }
    // Ink must reach past 80% of the label's width. For a 200-pixel label that means past column
    // 160, so the text fills its box rather than being shrunk much smaller than needed.
    EXPECT_GT(inkRight, picture.width() * 8 / 10) << "the whole width holds the value";
}

TEST_F(ProfileRowCells, SwitchRowTextStartsWhereTheActionRowsTextDoesUnderItsSmallerIcon)
{
    const auto action = shownCell<ProfileActionTableViewCell>(46);
    action->configure(basic(u"Language"_s, u"English"_s, u"Chat"_s, EmphasisLevel::normal));
    layOut(action.get());
    const auto haptics = shownCell<ProfileSwitchTableViewCell>(46);
    // The fields are the flip action, title, initial state, icon name and value reader; the reader
    // is left empty here.
    haptics->configure({[] {}, u"Haptic Feedback"_s, true, u"enableHaptics"_s, {}});
    layOut(haptics.get());

    const QRect actionIcon = frameIn(action.get(), action->leftIconImageView());
    const QRect switchIcon = frameIn(haptics.get(), haptics->leftIconImageView());
    // The switch icon is 20×20 against the action row's 24×24.
    EXPECT_EQ(switchIcon.size(), QSize(20, 20));
    // For the action icon at (24,11) to (47,34) the centre is (35,22). A 20×20 icon with the same
    // centre sits at (26,13) to (45,32).
    EXPECT_EQ(switchIcon.center(), actionIcon.center()) << "both icons stand in one column";
    // So both texts start at the same x, 60 in the action row's layout.
    EXPECT_EQ(frameIn(haptics.get(), haptics->titleLabel()).left(),
              frameIn(action.get(), action->primaryLabel()).left());
}

TEST_F(ProfileRowCells, SwitchRunsTheLastFilledActionOnEachFlipWithoutTellingItThePosition)
{
    // Haptics are enabled and a recorder is installed, so any feedback played by the switch itself
    // would show up in played.
    AppSettings::shared().setEnableHaptics(true);
    auto haptics = std::make_unique<RecordingHaptics>();
    RecordingHaptics *played = haptics.get();
    Haptics::setShared(std::move(haptics));
    const auto cell = shownCell<ProfileSwitchTableViewCell>(46);
    int firstRuns = 0;
    int secondRuns = 0;
    cell->configure({[&firstRuns] { ++firstRuns; }, u"Haptic Feedback"_s, false, u"enableHaptics"_s, {}});
    const QImage icon = cell->leftIconImageView()->image();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(cell->switchView()->isOn());
    // configure sets the switch state without running the action.
    EXPECT_EQ(firstRuns, 0) << "filling the row is no flip";

    // A reused row without an icon keeps the one it shows.
    cell->configure({[&secondRuns] { ++secondRuns; }, u"Other"_s, true, QString(), {}});
    EXPECT_EQ(cell->leftIconImageView()->image(), icon);
    EXPECT_EQ(cell->titleLabel()->text(), u"Other"_s);
    EXPECT_TRUE(cell->switchView()->isOn());

    for (int flip = 0; flip < 2; ++flip) {
        // Two clicks turn it on → off → on, so the final state equals the filled one.
        QTest::mouseClick(cell->switchView(), Qt::LeftButton, {}, cell->switchView()->rect().center());
    }
    EXPECT_EQ(firstRuns, 0);
    // Only the action from the latest configure runs, once per flip. It takes no arguments, so it
    // cannot learn the new state.
    EXPECT_EQ(secondRuns, 2);
    EXPECT_TRUE(cell->switchView()->isOn());
    EXPECT_TRUE(played->played.isEmpty()) << "the switch plays no feedback of its own";
}

// Under a finger the switch shrinks and fades as the app's buttons do, and springs back
// when the finger lifts.
TEST_F(ProfileRowCells, SwitchShrinksAndFadesWhilePressed)
{
    const auto cell = shownCell<ProfileSwitchTableViewCell>(46);
    cell->configure({[] {}, u"Haptic Feedback"_s, true, u"enableHaptics"_s, {}});
    Switch *control = cell->switchView();
    // Renders the switch with its children into a transparent picture, so each pixel's alpha shows
    // exactly what was drawn.
    const auto painted = [control] {
        QImage picture(control->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        control->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    };
    // Just inside the track's left end, and on the track between its end and the thumb.
    const QPoint edge(1, control->height() / 2);
    const QPoint track(control->width() / 3, control->height() / 2);

    const QImage resting = painted();
    QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
    const QImage pressed = painted();
    // Let go off the switch, so it keeps its position.
    QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().bottomRight() + QPoint(40, 40));
    const QImage letGo = painted();

    EXPECT_GT(qAlpha(resting.pixel(edge)), 200);
    // Fully transparent at the edge probe means the pressed drawing no longer reaches that column.
    EXPECT_EQ(qAlpha(pressed.pixel(edge)), 0) << "the edges pull in towards the middle";
    // The pressed track is drawn at 0.6 of its resting alpha, within 3. A resting 255 should read
    // 150 to 156.
    EXPECT_NEAR(qAlpha(pressed.pixel(track)), 0.6 * qAlpha(resting.pixel(track)), 3);
    EXPECT_TRUE(control->isOn());
    // After the release both probes match the resting picture exactly, so the press state is fully
    // undone.
    EXPECT_EQ(qAlpha(letGo.pixel(edge)), qAlpha(resting.pixel(edge)));
    EXPECT_EQ(qAlpha(letGo.pixel(track)), qAlpha(resting.pixel(track)));
}

TEST_F(ProfileRowCells, OtherAppRowIs78HighWithAFixedHeightSpacedBadge)
{
    const auto cell = shownCell<ProfileAppStoreTableViewCell>(78);
    // 9 + 60 + 9 = 78.
    EXPECT_EQ(cell->sizeHint().height(), 78) << "its 60-point logo and 9 points above and below";

    // Badges of different lengths and scripts, so the check shows the badge height does not follow
    // the text.
    for (const QString &badge : {u"GET"_s, u"TÉLÉCHARGER"_s, u"تنزيل"_s}) {
        cell->configure(appStore(u"Vesk Journal"_s, u"Calm daily notes"_s, badge));
        layOut(cell.get());
        InsettedLabel *label = cell->getButtonLabel();
        EXPECT_EQ(label->text(), badge);
        EXPECT_EQ(label->height(), ProfileAppStoreTableViewCell::badgeHeight) << badge.toStdString();
        // 24 points inside the badge on each side, none above or below; the height comes from
        // badgeHeight instead.
        EXPECT_EQ(label->edgeInsets(), QMargins(24, 0, 24, 0));
        EXPECT_DOUBLE_EQ(label->letterSpacing(), ProfileAppStoreTableViewCell::badgeLetterSpacing);
        // The label must be wider than the plain text plus both 24-point insets. For a 30-point
        // advance that is more than 78, and the extra comes from the letter spacing.
        EXPECT_GT(label->width(), QFontMetrics(label->font()).horizontalAdvance(badge) + 48)
            << "the spacing widens the badge";
        // The logo sits at the left margin and 9 points from the top, for every badge.
        EXPECT_EQ(frameIn(cell.get(), cell->leftIconImageView()), QRect(24, 9, 60, 60));
    }

    cell->configure(appStore(u"Vesk Sleep"_s, std::nullopt, u"GET"_s));
    // An absent subtitle clears the earlier one.
    EXPECT_TRUE(cell->secondaryLabel()->text().isEmpty());
    cell->configure(basic(u"Language"_s, u"English"_s, u"Chat"_s, EmphasisLevel::normal));
    // A Basic model is ignored by this cell, so the last app name stays.
    EXPECT_EQ(cell->primaryLabel()->text(), u"Vesk Sleep"_s);
}

TEST_F(ProfileRowCells, LineIsATwoPointLineInTheMiddleOfItsRow)
{
    const auto cell = shownCell<ProfileLineTableViewCell>(10);
    // A 2-point line centred in a 10-point row starts at y = (10 - 2) / 2 = 4 and spans 393 - 48 =
    // 345 between the 24-point margins.
    EXPECT_EQ(cell->lineView()->geometry(), QRect(24, 4, rowWidth - 48, 2));
}
