/*
 * Builds three demo screens from the app's list views (the style strip, a collection grid and a
 * settings table), each under a styled navigation bar, with cells that paint themselves in the
 * Look colours and fonts. A scene makes a ListDemoScreen whose loadView calls a builder; the grid
 * and table builders create the list, register the cell classes and attach a QObject data source
 * parented to the list, which dequeues cells and configures them by index. Cells place their parts
 * with QStyle::visualRect, so the parts swap sides in a right-to-left layout.
 */
#include "ListDemoScenes.h"

#include "Common/Extension/AppColors.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewCell.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "Platform/UI/Window/Window.h"
#include "Records/Style.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

namespace {

// The demo's colours and type, named by role as the screens will name theirs.
namespace Look {
const QColor text{Qt::white};
const QColor secondaryText{0x8E, 0x8E, 0x93};
// White at alpha 26 out of 255, about a tenth opaque.
const QColor quietFill{255, 255, 255, 26};

// Pixel sizes, not point sizes, so the type does not scale with the screen's DPI.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A colour per placeholder picture.
QColor picture(int index)
{
    // The hue steps 47 degrees per index from 200 and wraps at 360: index 0 gives 200, index 4
    // gives 388 % 360 = 28; saturation and value stay fixed.
    return QColor::fromHsv((index * 47 + 200) % 360, 110, 175);
}
} // namespace Look

QStringList localized(const QStringList &keys)
{
    QStringList texts;
    for (const QString &key : keys) {
        texts.append(localizedString(key));
    }
    return texts;
}

const QStringList styleKeys{
    QStringLiteral("style.noStyle"),      QStringLiteral("style.analogFilm"),
    QStringLiteral("style.anime"),        QStringLiteral("style.cinematic"),
    QStringLiteral("style.comicBook"),    QStringLiteral("style.digitalArt"),
    QStringLiteral("style.fantasyArt"),   QStringLiteral("style.isometric"),
    QStringLiteral("style.lineArt"),      QStringLiteral("style.lowPoly"),
    QStringLiteral("style.neonPunk"),     QStringLiteral("style.origami"),
    QStringLiteral("style.photographic"), QStringLiteral("style.pixelArt"),
    QStringLiteral("style.threeDModel"),
};

// A stored artwork in the collection grid: a square picture with a caption line under it
// and a more button in its top trailing corner.
class ArtworkCell : public CollectionViewCell
{
    Q_OBJECT

public:
    // The index picks the picture's colours; update schedules a repaint with the new values.
    void configure(const QString &caption, int index)
    {
        m_caption = caption;
        m_index = index;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A square as wide as the cell at its top; the grid's extra item height below it holds the
        // caption.
        const QRectF picture(0, 0, width(), width());
        QLinearGradient fill(picture.topLeft(), picture.bottomRight());
        fill.setColorAt(0, Look::picture(m_index));
        // Runs from the index's colour to the colour three indices on, darkened, so neighbouring
        // cells share colours shifted by one.
        fill.setColorAt(1, Look::picture(m_index + 3).darker(140));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(picture, 4, 4);
        // A 44-point square in the top-right corner, moved to the top-left in a right-to-left
        // layout; the dark circle and its dots are centred in it.
        const QRect more = QStyle::visualRect(layoutDirection(), rect(), QRect(width() - 44, 0, 44, 44));
        painter.setBrush(QColor(0, 0, 0, 64));
        painter.drawEllipse(QRectF(more).center(), 10, 10);
        painter.setBrush(Look::text);
        // Three dots 5 points apart along the circle's horizontal middle.
        for (const int dot : {-5, 0, 5}) {
            painter.drawEllipse(QRectF(more).center() + QPointF(dot, 0), 1.5, 1.5);
        }
        painter.setPen(Look::text);
        painter.setFont(Look::font(14, QFont::Medium));
        // The caption starts 12 below the picture and takes the remaining height, its text elided
        // to the width: a cell 160 wide and 192 high gets a caption rect at y 172, 20 high.
        const QRect caption(0, width() + 12, width(), height() - width() - 12);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop,
                         painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, caption.width()));
    }

private:
    QString m_caption;
    int m_index = 0;
};

// A settings row: an icon, its text and, trailing, a quieter second text.
class SettingsRowCell : public TableViewCell
{
    Q_OBJECT

public:
    // The icon number only picks the icon's corner radius.
    void configure(const QString &primary, const QString &secondary, int icon)
    {
        m_primary = primary;
        m_secondary = secondary;
        m_icon = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        const QRect content = rect().adjusted(24, 0, -24, 0);
        // A 24-point icon square, 24 from the leading edge and centred vertically.
        const QRect icon = QStyle::visualRect(direction, rect(), QRect(24, (height() - 24) / 2, 24, 24));
        painter.setPen(QPen(Look::secondaryText, 2));
        painter.setBrush(Qt::NoBrush);
        // Corner radius 4, 6 or 8 by the icon number modulo 3: icon 4 gives 4 + 1 * 2 = 6.
        painter.drawRoundedRect(QRectF(icon).adjusted(3, 3, -3, -3), 4 + m_icon % 3 * 2, 4 + m_icon % 3 * 2);
        // The texts start 36 past the content's leading edge, 60 from the cell's edge, clear of
        // the icon, and run to 24 from the trailing edge; both texts share this rect, aligned to
        // opposite ends.
        const QRect texts = QStyle::visualRect(direction, rect(), content.adjusted(36, 0, 0, 0));
        painter.setPen(Look::secondaryText);
        painter.setFont(Look::font(14));
        painter.drawText(texts, Qt::AlignRight | Qt::AlignVCenter, m_secondary);
        painter.setPen(Look::text);
        painter.setFont(Look::font(16));
        painter.drawText(texts, Qt::AlignLeft | Qt::AlignVCenter, m_primary);
    }

private:
    QString m_primary;
    QString m_secondary;
    int m_icon = 0;
};

// A thin line between settings rows, 24 points in from either side.
class LineRowCell : public TableViewCell
{
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Look::quietFill);
        // A bar 2 high centred vertically, 24 in from each side, with rounded ends.
        painter.drawRoundedRect(QRectF(24, height() / 2.0 - 1, width() - 48, 2), 1, 1);
    }
};

// Another app of the maker: a logo, its name and line, and a get badge. As high as its
// logo and its texts want, so the table sizes the row from the cell.
class OtherAppCell : public TableViewCell
{
    Q_OBJECT

public:
    // updateGeometry lets the table ask for sizeHint again; update repaints the cell.
    void configure(const QString &name, const QString &line, const QString &badge, int logo)
    {
        m_name = name;
        m_line = line;
        m_badge = badge;
        m_logo = logo;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        // The name line in bold 16, a 1-pixel gap, then the second line in 14.
        const int texts =
            QFontMetrics(Look::font(16, QFont::Bold)).height() + 1 + QFontMetrics(Look::font(14)).height();
        // Width is left to the table; height is 2 * 9 plus the taller of the 60 logo and the
        // texts: texts 40 high give 78.
        return {0, 2 * margin + std::max(logoSide, texts)};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        const QRect logo =
            QStyle::visualRect(direction, rect(), QRect(24, (height() - logoSide) / 2, logoSide, logoSide));
        painter.setPen(Qt::NoPen);
        // Multiplying by 5 moves each app 235 hue degrees from the last: row 0 gives hue 200, row
        // 1 gives 435 % 360 = 75.
        painter.setBrush(Look::picture(m_logo * 5));
        painter.drawRoundedRect(QRectF(logo), 12, 12);

        const QFont badgeFont = Look::font(12, QFont::Bold);
        // The badge text's advance plus 24 of padding on each side; 32 high with a radius of 16,
        // so its ends are fully round.
        const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(m_badge) + 48;
        const QRect badge = QStyle::visualRect(
            direction, rect(), QRect(width() - 24 - badgeWidth, (height() - 32) / 2, badgeWidth, 32));
        painter.setBrush(Look::quietFill);
        painter.drawRoundedRect(QRectF(badge), 16, 16);
        painter.setPen(Look::text);
        painter.setFont(badgeFont);
        painter.drawText(badge, Qt::AlignCenter, m_badge);

        const QFont nameFont = Look::font(16, QFont::Bold);
        const QFont lineFont = Look::font(14);
        const int nameHeight = QFontMetrics(nameFont).height();
        const int lineHeight = QFontMetrics(lineFont).height();
        // 24 margin, 60 logo and 20 gap put the texts 104 from the leading edge.
        const int textLeft = 24 + logoSide + 20;
        // The texts run to 20 before the badge: a row 390 wide with a badge 80 wide gets 390 - 104
        // - 20 - 80 - 24 = 162.
        const int textWidth = badge.width() > 0 ? width() - textLeft - 20 - badgeWidth - 24 : 0;
        // Centres the name, the gap and the second line together in the row.
        const int top = (height() - nameHeight - 1 - lineHeight) / 2;
        const QRect name = QStyle::visualRect(direction, rect(), QRect(textLeft, top, textWidth, nameHeight));
        const QRect line = QStyle::visualRect(direction, rect(),
                                              QRect(textLeft, top + nameHeight + 1, textWidth, lineHeight));
        painter.setFont(nameFont);
        // Drawn with the pen still set for the badge text; both texts are elided to their rect's
        // width.
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_name, Qt::ElideRight, name.width()));
        painter.setPen(Look::secondaryText);
        painter.setFont(lineFont);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_line, Qt::ElideRight, line.width()));
    }

private:
    static constexpr int logoSide = 60;
    static constexpr int margin = 9;

    QString m_name;
    QString m_line;
    QString m_badge;
    int m_logo = 0;
};

// A screen of the demo: a view made by `build` under a navigation bar with `title`.
class ListDemoScreen : public ViewController
{
public:
    // The title goes on both the controller and its navigation item.
    ListDemoScreen(const QString &title, std::function<QWidget *(ListDemoScreen &)> build)
        : m_build(std::move(build))
    {
        setTitle(title);
        navigationItem().setTitle(title);
    }

protected:
    // The view is built on demand by the stored builder, which receives this screen so it can read
    // its safe-area insets.
    QWidget *loadView() override { return m_build(*this); }

private:
    std::function<QWidget *(ListDemoScreen &)> m_build;
};

NavigationController *inNavigation(ListDemoScreen *screen)
{
    // The screen becomes the navigation controller's root, under a bar styled in the demo's
    // background, font and text colour.
    auto *navigation = new NavigationController(screen);
    navigation->navigationBar()->setBackgroundColor(AppColors::primaryBackground());
    navigation->navigationBar()->setTitleStyle(Look::font(17, QFont::DemiBold), Look::text);
    return navigation;
}

// A wrapping label in the Look text colour and a medium weight; callers may set another font or
// colour afterwards.
QLabel *heading(const QString &text, int pixelSize)
{
    auto *label = new QLabel(text);
    label->setFont(Look::font(pixelSize, QFont::Medium));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, Look::text);
    label->setPalette(colors);
    label->setWordWrap(true);
    return label;
}

// The generate screen's style picker itself, at the top of an otherwise empty screen.
QWidget *stripScreen(ListDemoScreen &)
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 24, 0, 0);
    CategoryInputData styles{localizedString(QStringLiteral("generate.style.title")), {}};
    for (const Style &style : Style::selectableStyles()) {
        styles.inputCategories << style.categoryInput();
    }
    column->addWidget(new CategoryInputView(styles));
    column->addStretch();
    return view;
}

// The collection screen's grid of stored artworks.
class Artworks : public QObject, public CollectionViewDataSource
{
public:
    // Parented to the grid, so it is destroyed with it; four localized captions are reused in
    // turn.
    explicit Artworks(CollectionView *view)
        : QObject(view)
        , m_captions(
              localized({QStringLiteral("generate.textInput.placeholder"), QStringLiteral("style.origami"),
                         QStringLiteral("promptBuilder.info.title"), QStringLiteral("size5_4")}))
    {}

    // Always 24 items, whatever the section.
    int numberOfItems(CollectionView &, int) override { return 24; }
    CollectionViewCell *cellForItem(CollectionView &view, const IndexPath &indexPath) override
    {
        auto *cell = view.dequeueReusableCell<ArtworkCell>(indexPath);
        if (cell) {
            // Captions cycle by item: item 5 gets caption 5 % 4 = 1; a null cell is returned
            // unconfigured.
            cell->configure(m_captions.at(indexPath.item % m_captions.size()), indexPath.item);
        }
        return cell;
    }

private:
    QStringList m_captions;
};

QWidget *gridScreen(ListDemoScreen &screen)
{
    auto *layout = new CollectionViewGridLayout;
    // Two columns of square items, each 32 taller than wide for its caption.
    layout->setColumns(2);
    layout->setItemAspectRatio(1.0);
    // Room under the picture for a line of caption, descenders included.
    layout->setItemExtraHeight(32);
    layout->setInteritemSpacing(26);
    layout->setLineSpacing(26);
    layout->setSectionInset({26, 26, 20, 48});
    auto *grid = new CollectionView(layout);
    grid->setObjectName(QStringLiteral("artworkGrid"));
    // The bottom inset equals the screen's safe-area bottom, so the last row can scroll clear of
    // it.
    grid->setContentInset({0, 0, 0, double(screen.safeAreaInsets().bottom())});
    grid->registerCell<ArtworkCell>();
    grid->applyRTLLayoutIfNeeded(Qt::Vertical);
    // The data source is parented to the grid, which owns it from here.
    grid->setDataSource(new Artworks(grid));
    return grid;
}

// The settings table: service rows with lines between them, then the maker's other
// apps under a header, and the version at the foot.
class SettingsRows : public QObject, public TableViewDataSource, public TableViewDelegate
{
public:
    explicit SettingsRows(TableView *table)
        : QObject(table)
        , m_rows(localized({QStringLiteral("profile.changeLanguage"), QStringLiteral("profile.shareApp"),
                            QStringLiteral("profile.rateUs"), QStringLiteral("profile.enableHaptics"),
                            QStringLiteral("profile.followUs"), QStringLiteral("profile.help"),
                            QStringLiteral("profile.privacyPolicy"),
                            QStringLiteral("profile.termsAndConditions")}))
    {}

    int numberOfSections(TableView &) override { return 2; }
    int numberOfRows(TableView &, int section) override
    {
        // Section 0 puts a line between each pair of text rows: 8 texts give 8 * 2 - 1 = 15 rows,
        // texts on even rows and lines on odd ones; section 1 has one row per app.
        return section == 0 ? int(m_rows.size()) * 2 - 1 : int(apps.size());
    }
    TableViewCell *cellForRow(TableView &table, const IndexPath &indexPath) override
    {
        if (indexPath.section == 1) {
            auto *cell = table.dequeueReusableCell<OtherAppCell>(indexPath);
            if (cell) {
                const App &app = apps.at(indexPath.row());
                cell->configure(app.name, app.line,
                                localizedUppercaseString(QStringLiteral("profile.appstore.get")),
                                indexPath.row());
            }
            return cell;
        }
        if (indexPath.row() % 2 == 1) {
            return table.dequeueReusableCell<LineRowCell>(indexPath);
        }
        auto *cell = table.dequeueReusableCell<SettingsRowCell>(indexPath);
        if (cell) {
            // Halving the table row gives the text's index: table row 6 shows text 3.
            const int row = indexPath.row() / 2;
            // The language row names the language in use.
            cell->configure(m_rows.at(row), row == 0 ? AppLanguage::current().displayName() : QString(), row);
        }
        return cell;
    }
    std::optional<qreal> heightForRow(TableView &, const IndexPath &indexPath) override
    {
        if (indexPath.section == 1) {
            // App rows take their height from OtherAppCell's sizeHint.
            return TableView::automaticDimension;
        }
        // 10 for a line row, 46 for a text row.
        return indexPath.row() % 2 == 1 ? 10.0 : 46.0;
    }
    QWidget *viewForHeader(TableView &, int section) override
    {
        // Only the apps section gets a header view.
        if (section != 1) {
            return nullptr;
        }
        auto *header = new QWidget;
        auto *column = new QVBoxLayout(header);
        column->setContentsMargins(24, 32, 24, 0);
        QLabel *label = heading(localizedString(QStringLiteral("profile.otherapps")), 14);
        // The heading's medium weight is replaced by bold, and its colour by the quieter secondary
        // one.
        label->setFont(Look::font(14, QFont::Bold));
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, Look::secondaryText);
        label->setPalette(colors);
        column->addWidget(label);
        return header;
    }
    // 64 for the apps header, which has a top margin of 32; 24 for section 0.
    std::optional<qreal> heightForHeader(TableView &, int section) override { return section == 1 ? 64 : 24; }

private:
    struct App
    {
        QString name;
        QString line;
    };
    // Made-up apps of the maker; their names are not translated.
    const QList<App> apps{{QStringLiteral("Inkwell"), QStringLiteral("Sketch notes by hand")},
                          {QStringLiteral("Lumen"), QStringLiteral("Light meter for photos")},
                          {QStringLiteral("Tessera"), QStringLiteral("Mosaics from pictures")}};
    QStringList m_rows;
};

QWidget *versionFooter()
{
    auto *footer = new QWidget;
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 28, 0, 24);
    // The version text comes from the localized format, filled in with the shown version string,
    // centred in the footer.
    QLabel *version =
        heading(localizedFormat(QStringLiteral("profile.version"), {QStringLiteral("0.1.0")}), 12);
    version->setFont(Look::font(12));
    version->setAlignment(Qt::AlignCenter);
    column->addWidget(version);
    return footer;
}

QWidget *tableScreen(ListDemoScreen &screen)
{
    auto *table = new TableView;
    table->setObjectName(QStringLiteral("settingsTable"));
    // The bottom inset equals the safe-area bottom, so the footer can scroll clear of it.
    table->setContentInset({0, 0, 0, double(screen.safeAreaInsets().bottom())});
    table->registerCell<SettingsRowCell>();
    table->registerCell<LineRowCell>();
    table->registerCell<OtherAppCell>();
    table->setTableFooterView(versionFooter());
    // One object serves as both delegate and data source and is parented to the table, which owns
    // it.
    auto *rows = new SettingsRows(table);
    table->setDelegate(rows);
    table->setDataSource(rows);
    return table;
}

// The title is localized when the scene runs, so it uses the language current at that moment.
ScreenshotScene scene(const QString &name, const QString &titleKey,
                      std::function<QWidget *(ListDemoScreen &)> build)
{
    // Each run replaces the window's root with a new navigation controller holding a new screen.
    return {name, [titleKey, build](Window &window) {
                window.setRootViewController(
                    inNavigation(new ListDemoScreen(localizedString(titleKey), build)));
            }};
}

} // namespace

// Three scenes, one per demo screen, each under its screen's title.
QList<ScreenshotScene> listDemoScenes()
{
    return {
        scene(QStringLiteral("lists-strip"), QStringLiteral("generate.screenTitle"), stripScreen),
        scene(QStringLiteral("lists-grid"), QStringLiteral("myCollection.screenTitle"), gridScreen),
        scene(QStringLiteral("lists-table"), QStringLiteral("profile.screenTitle"), tableScreen),
    };
}

#include "ListDemoScenes.moc"
