/*
 * Sets up two pop-up scenes over a painted backdrop. A tiles screen becomes the window's root, and
 * the root then presents a PopupViewController holding either a navigation controller around a
 * preset list or a small card. The preset list acts as its own table data source and hands strings
 * from a fixed list to PresetCell rows. The card lays out a column of labels and a button that
 * dismisses it. The backdrop draws everything in paintEvent and mirrors positions for
 * right-to-left layouts.
 */
#include "PopupScenes.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/PopupViewController.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Window/Window.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A colour per placeholder picture.
QColor picture(int index)
{
    // The hue steps by 47 degrees from 200 and wraps at 360, while saturation and value stay
    // fixed. Index 0 gives hue 200, index 1 gives 247, and index 4 gives 28 (388 mod 360).
    return QColor::fromHsv((index * 47 + 200) % 360, 120, 190);
}

// What the pop-ups cover: a screen title and a grid of style tiles, colourful enough
// to show through the blur.
class TilesView : public QWidget
{
    Q_OBJECT

public:
    // The inset is where the title band starts; the first row of tiles begins 72 px below it.
    explicit TilesView(int topInset)
        : m_topInset(topInset)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), AppColors::primaryBackground());
        const Qt::LayoutDirection direction = layoutDirection();
        // The band is laid out left to right, 24 px in from each side and 56 px tall.
        // QStyle::visualRect mirrors it across the widget when the direction is right to left.
        const QRect title(24, m_topInset, width() - 48, 56);
        painter.setPen(AppColors::primaryTextColor());
        painter.setFont(AppFonts::bold(32));
        painter.drawText(QStyle::visualRect(direction, rect(), title), Qt::AlignLeading | Qt::AlignVCenter,
                         localizedString(QStringLiteral("generate.screenTitle")));
        const QStringList styles{QStringLiteral("style.anime"),      QStringLiteral("style.cinematic"),
                                 QStringLiteral("style.comicBook"),  QStringLiteral("style.digitalArt"),
                                 QStringLiteral("style.fantasyArt"), QStringLiteral("style.isometric"),
                                 QStringLiteral("style.lineArt"),    QStringLiteral("style.lowPoly"),
                                 QStringLiteral("style.neonPunk"),   QStringLiteral("style.origami"),
                                 QStringLiteral("style.pixelArt"),   QStringLiteral("style.threeDModel")};
        // The tile side fills the width left after the 24 px margins and the gaps. For a width of
        // 390 with 3 columns: (390 - 48 - 24) / 3 = 106.
        const int columns = width() > 600 ? 4 : 3;
        const qreal gap = 12;
        const qreal side = (width() - 48 - gap * (columns - 1)) / columns;
        painter.setFont(AppFonts::regular(13));
        for (int index = 0; index < styles.size(); ++index) {
            // Each row steps by side + 36, which leaves room for the 20 px caption drawn 6 px
            // under the tile. With 3 columns and a side of 106, index 4 sits in column 1, row 1: x
            // = 24 + 118 = 142, y = inset + 72 + 142 = inset + 214.
            const QRectF tile(24 + (index % columns) * (side + gap),
                              m_topInset + 72 + (index / columns) * (side + 36), side, side);
            // visualRect takes a QRect, so the tile is rounded before it is mirrored. The caption
            // is placed from the mirrored rect, so it follows its tile to either side.
            const QRectF placed = QStyle::visualRect(direction, rect(), tile.toRect());
            painter.setPen(Qt::NoPen);
            painter.setBrush(picture(index));
            painter.drawRoundedRect(placed, 16, 16);
            painter.setPen(AppColors::secondaryTextColor());
            painter.drawText(QRectF(placed.left(), placed.bottom() + 6, side, 20), Qt::AlignCenter,
                             localizedString(styles.at(index)));
        }
    }

private:
    int m_topInset;
};

class TilesScreen : public ViewController
{
protected:
    // The top safe-area inset is read once, when the view loads, and passed into the backdrop.
    QWidget *loadView() override { return new TilesView(safeAreaInsets().top()); }
};

// A stored preset: its name, in the words the user saved it with.
class PresetCell : public TableViewCell
{
    Q_OBJECT

public:
    // With last set, the separator under the row is left out. update() schedules a repaint with
    // the new values.
    void configure(const QString &name, bool last)
    {
        m_name = name;
        m_last = last;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The text keeps 24 px margins on both sides, the same as the separator drawn below.
        const QRect text = rect().adjusted(24, 0, -24, 0);
        painter.setPen(AppColors::primaryTextColor());
        painter.setFont(AppFonts::regular(16));
        // The row follows the interface's side; the name reads in its own direction, so an
        // English name cut short ends in its ellipsis in an Arabic interface too.
        const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading);
        painter.setLayoutDirection(m_name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        // AlignAbsolute keeps the side already resolved for the interface. Without it, the
        // painter's direction, which is set from the name, would flip that side again.
        painter.drawText(text, side | Qt::AlignAbsolute | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_name, Qt::ElideRight, text.width()));
        // The separator is a 1 px line at the bottom edge, in the text colour at 12% opacity, and
        // it is skipped for the final row.
        if (!m_last) {
            QColor line = AppColors::primaryTextColor();
            line.setAlphaF(0.12F);
            painter.fillRect(QRectF(24, height() - 1, width() - 48, 1), line);
        }
    }

private:
    QString m_name;
    bool m_last = false;
};

// The list of stored presets the generate screen offers in its sheet.
class PresetListScreen : public ViewController, public TableViewDataSource
{
public:
    PresetListScreen()
    {
        // The list's title is plain text, not a key of the string tables.
        const QString title = QStringLiteral("Select Preset");
        setTitle(title);
        navigationItem().setTitle(title);
    }

    // The row count comes from the fixed list, and the section argument is ignored.
    int numberOfRows(TableView &, int) override { return int(m_presets.size()); }
    TableViewCell *cellForRow(TableView &table, const IndexPath &indexPath) override
    {
        // If no cell comes back, nothing is configured and the null is returned as it is.
        auto *cell = table.dequeueReusableCell<PresetCell>(indexPath);
        if (cell) {
            // With the seven stored strings, only row 6 is flagged as last and drawn without a
            // separator.
            cell->configure(m_presets.at(indexPath.row()), indexPath.row() == m_presets.size() - 1);
        }
        return cell;
    }

protected:
    QWidget *loadView() override
    {
        // Rows are a fixed 52 px. PresetCell is registered so that cellForRow can dequeue it, and
        // the screen itself supplies the rows.
        auto *table = new TableView;
        table->setRowHeight(52);
        table->registerCell<PresetCell>();
        table->setDataSource(this);
        return table;
    }

private:
    // Made-up presets a user might have saved.
    const QStringList m_presets{
        QStringLiteral("Misty harbour at dawn, fishing boats, soft light"),
        QStringLiteral("Neon city street in the rain, reflections"),
        QStringLiteral("Watercolour fox in a snowy forest"),
        QStringLiteral("Old lighthouse on a cliff, stormy sea"),
        QStringLiteral("Cosy reading corner, warm lamp, plants"),
        QStringLiteral("Desert caravan under a starry sky"),
        QStringLiteral("Portrait of an astronaut, golden hour"),
    };
};

// A short card: a heading, a line of text and a button that closes it.
class InspirationCardScreen : public ViewController
{
protected:
    QWidget *loadView() override
    {
        auto *view = new QWidget;
        auto *column = new QVBoxLayout(view);
        column->setContentsMargins(24, 28, 24, 24);
        column->setSpacing(12);
        // Each call appends one centred, wrapping label to the column. The colour goes through the
        // palette's WindowText role.
        const auto label = [column](const QString &text, const QFont &font, const QColor &color) {
            auto *line = new QLabel(text);
            line->setFont(font);
            line->setWordWrap(true);
            line->setAlignment(Qt::AlignCenter);
            QPalette colors = line->palette();
            colors.setColor(QPalette::WindowText, color);
            line->setPalette(colors);
            column->addWidget(line);
        };
        label(localizedString(QStringLiteral("promptBuilder.info.title")), AppFonts::bold(20),
              AppColors::primaryTextColor());
        label(localizedString(QStringLiteral("promptBuilder.info.description")), AppFonts::regular(15),
              AppColors::secondaryTextColor());
        // The stretch pushes the button down to the bottom of the card, below both labels.
        column->addStretch();
        auto *close = new Button;
        close->setTitle(localizedString(QStringLiteral("OK")));
        close->setFont(AppFonts::medium(16));
        close->setTitleColor(AppColors::whiteOrBlack());
        close->setBackgroundColor(AppColors::secondaryBackground());
        close->setCornerRadius(24);
        close->setFixedHeight(48);
        column->addWidget(close);
        // The button's action dismisses this card, animated.
        close->setAction([this] { dismiss(true); });
        return view;
    }
};

void showBehind(Window &window)
{
    // Both pop-up scenes present from this root screen.
    window.setRootViewController(new TilesScreen);
}

} // namespace

QList<ScreenshotScene> popupScenes()
{
    return {
        {QStringLiteral("popup-bottom-sheet"),
         [](Window &window) {
             showBehind(window);
             // The list is wrapped in a navigation controller so its title shows in a bar, and the
             // bar's title style is set before presenting.
             auto *list = new NavigationController(new PresetListScreen);
             list->navigationBar()->setTitleStyle(AppFonts::medium(17), AppColors::primaryTextColor());
             // The sheet is as wide as the window and 400 px tall; it is presented animated.
             window.rootViewController()->present(
                 new PopupViewController(list, QSizeF(window.width(), 400), FNMPopupStyle::bottomSheet,
                                         FNMPopupAnimationStyle::slideUp, true, true),
                 true);
         }},
        {QStringLiteral("popup-center-card"),
         [](Window &window) {
             showBehind(window);
             // The card is a fixed 320 by 250, using the centre style and a fade animation.
             window.rootViewController()->present(
                 new PopupViewController(new InspirationCardScreen, QSizeF(320, 250), FNMPopupStyle::center,
                                         FNMPopupAnimationStyle::fadeIn, false, true),
                 true);
         }},
    };
}

#include "PopupScenes.moc"
