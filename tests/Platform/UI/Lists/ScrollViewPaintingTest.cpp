#include "PaintedRegion.h"
#include "Platform/UI/Lists/ScrollEdgeFade.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Lists/ScrollViewport.h"
#include "Platform/UI/Window/Window.h"

#include <QApplication>
#include <QBackingStore>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const QColor pageColour(20, 20, 24);
constexpr int pageWidth = 300;
constexpr int pageHeight = 400;
constexpr int barHeight = 60;
// Rows with gaps between them, where what is behind the list shows.
constexpr int rowHeight = 40;
constexpr int rowPitch = 50;
// Not a whole number of pixels, so the steps also land between pixels.
constexpr qreal step = 17.25;

// A row of content that is different in every pixel row, so that pixels moved by the
// wrong distance show.
class GradientRow : public QWidget
{
public:
    GradientRow(int index, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0.0, QColor::fromHsv(m_index * 47 % 360, 200, 250));
        gradient.setColorAt(1.0, QColor::fromHsv(m_index * 47 % 360, 120, 60));
        QPainter painter(this);
        painter.fillRect(rect(), gradient);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_index));
    }

private:
    int m_index;
};

// A page that paints a pattern of its own behind the list.
class PatternedPage : public QWidget
{
public:
    using QWidget::QWidget;

    static QColor colourAt(int y) { return y / 10 % 2 ? Qt::darkGray : Qt::gray; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); y += 10) {
            painter.fillRect(0, y, width(), 10, colourAt(y));
        }
    }
};

// A window with a list of gradient rows that runs under an opaque bar over the window's
// safe area at the top, as the app's screens have them.
class ScrollViewPainting : public testing::Test
{
protected:
    enum class Behind
    {
        plainWindow,
        patternedPage, // a page that paints a pattern of its own holds the list
        patternBeneath // a patterned widget lies beneath the list, beside it in the window
    };
    struct BehindCase
    {
        const char *behind;
        Behind kind;
        bool plain;
    };
    static constexpr BehindCase behinds[] = {
        {"plain window", Behind::plainWindow, true},
        {"patterned page", Behind::patternedPage, false},
        {"pattern beneath", Behind::patternBeneath, false},
    };

    void build(Behind behind)
    {
        m_window = std::make_unique<Window>(DeviceProfile{
            DeviceProfile::Kind::phone, QSize(pageWidth, pageHeight), QMargins(0, barHeight, 0, 0)});
        m_window->setBackgroundColor(pageColour);
        QWidget *page = m_window.get();
        if (behind != Behind::plainWindow) {
            auto *pattern = new PatternedPage(m_window.get());
            pattern->setGeometry(m_window->rect());
            page = behind == Behind::patternedPage ? pattern : page;
        }
        m_view = new ScrollView(page);
        m_view->setGeometry(m_window->rect());
        m_view->setContentSize(QSizeF(pageWidth, 3000));
        for (int index = 0; index < 60; ++index) {
            (new GradientRow(index, m_view->contentView()))
                ->setGeometry(0, index * rowPitch, pageWidth, rowHeight);
        }
        m_bar = new QWidget(m_window.get());
        m_bar->setGeometry(0, 0, pageWidth, barHeight);
        m_bar->setAutoFillBackground(true);
        m_bar->setPalette(QPalette(Qt::black));
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        paintPending();
    }

    // The window paints what waits to be painted; returns what was painted.
    QRegion paintPending()
    {
        // A widget that shows asks for its paint in an event of its own first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return m_painted.take();
    }

    // What the window shows, as it has drawn it.
    QImage shown() const
    {
        return static_cast<QImage *>(m_window->backingStore()->paintDevice())
            ->convertToFormat(QImage::Format_RGB32);
    }

    // What painting the whole window gives; its paints are not the window's own.
    QImage paintedAnew()
    {
        const QImage whole = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        m_painted.take();
        return whole;
    }

    PaintedRegion m_painted;
    std::unique_ptr<Window> m_window;
    ScrollView *m_view = nullptr;
    QWidget *m_bar = nullptr;
};

// On a plain window a step paints the strip that comes into view and the soft edge
// under the bar, which moves over new content; everything else is moved as it was
// drawn. Over a pattern the whole view is painted again. Either way the window shows
// just what painting all of it gives, what is behind the list shows between its rows,
// and the content stands at its offset rounded to whole pixels.
TEST_F(ScrollViewPainting, AStepPaintsOnlyWhatComesIntoViewWhereThePageIsPlain)
{
    for (const auto &c : behinds) {
        SCOPED_TRACE(c.behind);
        build(c.kind);
        const QRect underTheBar(0, barHeight, pageWidth, pageHeight - barHeight);
        for (int index = 1; index <= 12; ++index) {
            SCOPED_TRACE(index);
            const QPoint before = m_view->contentView()->mapTo(m_view, QPoint());
            m_view->setContentOffset(QPointF(0, index * step));
            const QPoint after = m_view->contentView()->mapTo(m_view, QPoint());
            EXPECT_EQ(after, QPoint(0, -qRound(index * step)));
            const QRegion painted = paintPending();
            if (c.plain) {
                const int strip = before.y() - after.y();
                const QRegion expected = QRegion(0, pageHeight - strip, pageWidth, strip) +
                                         QRegion(0, barHeight, pageWidth, ScrollEdgeFade::fadeHeight);
                EXPECT_EQ(painted - expected, QRegion()) << "painted beyond the strip and the edge";
            } else {
                EXPECT_EQ(QRegion(underTheBar) - painted, QRegion()) << "left some of the view unpainted";
            }
            ASSERT_EQ(shown(), paintedAnew());
            // In a gap between two rows, what is behind the list.
            int gap = pageHeight - 1;
            while ((gap + qRound(index * step)) % rowPitch < rowHeight) {
                --gap;
            }
            EXPECT_EQ(shown().pixelColor(5, gap), c.plain ? pageColour : PatternedPage::colourAt(gap));
        }
    }
}

// The rows under an opaque bar are left out of the area that moves; the list follows
// the bar: once it moves, goes or lets the page show through, the content shows where
// it was, without a scroll.
TEST_F(ScrollViewPainting, ContentShowsWhereACoveringBarWas)
{
    const struct
    {
        const char *change;
        void (*apply)(QWidget *bar);
    } cases[] = {
        {"moved up", [](QWidget *bar) { bar->move(0, -30); }},
        {"shorter", [](QWidget *bar) { bar->resize(pageWidth, 20); }},
        {"hidden", [](QWidget *bar) { bar->hide(); }},
        {"see-through", [](QWidget *bar) { bar->setPalette(QPalette(QColor(0, 0, 0, 80))); }},
        {"deleted", [](QWidget *bar) { delete bar; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        build(Behind::plainWindow);
        m_view->setContentOffset(QPointF(0, 5 * step));
        paintPending();
        // The list itself does not move.
        c.apply(m_bar);
        // A bar that lets the page through is found out when it paints.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            paintPending();
            return shown() == paintedAnew();
        }));
        // Under the bar's old place a row differs from a gap between rows: the content
        // shows there, not only what is behind the list.
        std::optional<QColor> inRow;
        std::optional<QColor> inGap;
        for (int y = 30; y < barHeight; ++y) {
            const bool row = (y + qRound(5 * step)) % rowPitch < rowHeight;
            (row ? inRow : inGap) = shown().pixelColor(pageWidth / 2, y);
        }
        ASSERT_TRUE(inRow && inGap);
        EXPECT_NE(*inRow, *inGap);
    }
}

} // namespace

// A strip that scrolls sideways on a page under the bar leaves none of its rows out for
// the bar: the page's own area already does, and the strip moves with the page. Rows the
// strip left out while the page held it under the bar would stay out once it comes back.
TEST_F(ScrollViewPainting, AStripOnAPageLeavesNoRowsOutForTheBarOverThePage)
{
    build(Behind::plainWindow);
    auto *strip = new ScrollView(m_view->contentView());
    strip->setGeometry(0, 100, pageWidth, rowHeight * 2);
    strip->setContentSize(QSizeF(pageWidth * 4, rowHeight * 2));
    for (int index = 0; index < 12; ++index) {
        (new GradientRow(index, strip->contentView()))->setGeometry(index * 100, 0, 90, rowHeight * 2);
    }
    strip->show();
    const auto *stripArea = strip->findChild<ScrollViewport *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(stripArea, nullptr);
    paintPending();

    const struct
    {
        const char *what;
        qreal pageOffset;
        qreal stripOffset;
    } steps[] = {
        {"the page takes the strip half under the bar", 80, 0},
        {"the strip scrolls there", 80, 3 * step},
        {"the page brings the strip back", 0, 3 * step},
        {"the strip scrolls again", 0, 5 * step},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        m_view->setContentOffset(QPointF(0, s.pageOffset));
        strip->setContentOffset(QPointF(s.stripOffset, 0));
        paintPending();
        EXPECT_EQ(stripArea->geometry(), strip->rect());
        EXPECT_EQ(shown(), paintedAnew());
    }
}

// The soft edge under the bar fades into what lies behind the list, as the list's area
// knows it: the window's colour on a plain window; over a pattern there is no soft edge,
// and the content shows as it is up to the bar.
TEST_F(ScrollViewPainting, TheSoftEdgeFadesIntoWhatLiesBehindTheList)
{
    for (const auto &c : behinds) {
        SCOPED_TRACE(c.behind);
        build(c.kind);
        // A row's middle lies right under the bar.
        const qreal offset = rowPitch * 3 + rowHeight / 2 - barHeight;
        m_view->setContentOffset(QPointF(0, offset));
        paintPending();
        EXPECT_EQ(m_view->findChild<ScrollEdgeFade *>()->isVisible(), c.plain);
        const QColor underTheBar = shown().pixelColor(pageWidth / 2, barHeight);
        if (c.plain) {
            EXPECT_EQ(underTheBar, pageColour);
        } else {
            EXPECT_NE(underTheBar, pageColour);
        }
        EXPECT_EQ(shown(), paintedAnew());
    }
}
