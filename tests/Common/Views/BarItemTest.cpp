/*
 * Checks that each bar item factory makes a Button with the expected title, font size, title
 * colour alpha and fixed size, and reports the expected Action. One table row per factory: picture
 * rows leave the text columns empty or zero, and text rows leave the size empty.
 */
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/TextBarItem.h"
#include "Common/Views/TextButtonBarItem.h"
#include "Common/Views/TitleTextBarItem.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controls/Button.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

TEST(BarItems, EachKindMakesItsButtonAndNamesItsAction)
{
    AppColors::registerNamedColors();
    using Action = BarItem::Action;
    // One empty lambda serves every row with a custom action; only the Action kind it yields is
    // checked, never that it runs.
    const auto custom = [] {};
    const struct
    {
        const char *what;
        std::shared_ptr<const BarItem> item;
        QString title;   // empty: a picture button
        qreal pointSize; // 0: no text
        // The text kinds differ here: TextButtonBarItem draws its title opaque, each TextBarItem
        // at 0.4.
        double alpha;    // of the title colour
        QSize fixedSize; // empty: the button's own size
        Action action;
    } cases[] = {
        {"title of my collection",
         TitleTextBarItem::make(TitleTextBarItem::Case::myCollection),
         localizedString(QStringLiteral("myCollection.screenTitle")),
         32,
         1.0,
         {},
         Action::none},
        {"title of discover",
         TitleTextBarItem::make(TitleTextBarItem::Case::discover),
         localizedString(QStringLiteral("discover.screenTitle")),
         32,
         1.0,
         {},
         Action::none},
        {"done text button",
         TextButtonBarItem::done(),
         localizedString(QStringLiteral("navBar.done")),
         14,
         1.0,
         {},
         Action::done},
        {"done text",
         TextBarItem::done(),
         localizedString(QStringLiteral("navBar.done")),
         14,
         0.4,
         {},
         Action::done},
        {"done text with its own action",
         TextBarItem::done(custom),
         localizedString(QStringLiteral("navBar.done")),
         14,
         0.4,
         {},
         Action::custom},
        {"custom text as given",
         TextBarItem::custom(QStringLiteral("Feedback!"), custom),
         QStringLiteral("Feedback!"),
         14,
         0.4,
         {},
         Action::custom},
        {"cancel text",
         TextBarItem::cancel(),
         localizedString(QStringLiteral("navBar.cancel")),
         14,
         0.4,
         {},
         Action::cancel},
        {"info picture", ImageBarItem::info(), {}, 0, 0, QSize(44, 44), Action::info},
        {"cancel picture", ImageBarItem::cancel(), {}, 0, 0, QSize(44, 44), Action::cancel},
        {"delete picture", ImageBarItem::remove(), {}, 0, 0, QSize(44, 44), Action::remove},
        {"custom picture with both sides",
         ImageBarItem::custom(QStringLiteral("settings"), Qt::white, 30, 40, custom),
         {},
         0,
         0,
         QSize(40, 30),
         Action::custom},
        {"custom picture with a height only: no size",
         ImageBarItem::custom(QStringLiteral("settings"), Qt::white, 30, std::nullopt, custom),
         {},
         0,
         0,
         QSize(),
         Action::custom},
    };
    for (const auto &c : cases) {
        // The unique_ptr owns each button and deletes it at the end of its row.
        std::unique_ptr<Button> button(c.item->makeButton());
        EXPECT_EQ(c.item->action(), c.action) << c.what;
        EXPECT_FALSE(button->isPressAnimated()) << c.what << ": bar buttons are plain";
        EXPECT_EQ(button->title(), c.title) << c.what;
        // Picture rows carry a point size of 0, which skips the font and colour checks; the font's
        // pixelSize is compared with the row's point size.
        if (c.pointSize > 0) {
            EXPECT_EQ(button->font().pixelSize(), int(c.pointSize)) << c.what;
            EXPECT_NEAR(button->titleColor().alphaF(), c.alpha, 0.01) << c.what;
        }
        // A button counts as fixed when its minimum and maximum sizes match, otherwise the row
        // expects an invalid QSize. ImageBarItem::custom takes the height third and the width
        // fourth, so 30 and 40 give QSize(40, 30), and with no width there is no fixed size.
        const bool fixed = button->minimumSize() == button->maximumSize();
        EXPECT_EQ(fixed ? button->minimumSize() : QSize(), c.fixedSize) << c.what;
    }
}
