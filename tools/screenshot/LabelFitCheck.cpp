/*
 * Paints each visible label-like widget onto a device whose engine draws nothing and only measures
 * the ink of every text item against the widget's box and the active clip. misfits walks every
 * descendant of root, renders each label into its own InkDevice and collects the engine's reports,
 * prefixed with the widget's class and object name. inkOf lays the item's text out again on one
 * unwrapped line to get its glyph ink relative to the baseline's left end, and drawTextItem maps
 * that ink through the painter's transform before comparing.
 */
#include "LabelFitCheck.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/LineInk.h"
#include "Platform/UI/Controls/LineLimitedLabel.h"

#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

namespace {

// Glyph boxes come from the font engine in whole pixels, rounded outwards.
constexpr qreal tolerance = 1.0;

// The ink of `item`'s glyphs, its baseline's left end at the origin.
QRectF inkOf(const QTextItem &item)
{
    // Laid out again with the item's own font and direction and without wrapping, so the single
    // line holds exactly what the item draws.
    QTextLayout layout(item.text(), item.font());
    QTextOption option;
    option.setTextDirection(item.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The ink comes in layout coordinates, where the line starts at x and its top sits at the
    // ascent above the baseline; shifting by -x and -ascent puts the baseline's left end at the
    // origin that drawTextItem receives.
    return LineInk::glyphInk(layout).translated(-line.x(), -line.ascent());
}

// Draws nothing: it notes, for each piece of text, whether its ink stays inside the
// painted widget and inside the clip it is drawn with.
class InkEngine : public QPaintEngine
{
public:
    // Declaring every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as text items.
    InkEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    // The widget's size, set by InkDevice; the room text may use before the clip narrows it.
    QSizeF box;
    // One message per text item whose ink reaches out by more than the tolerance.
    QStringList cut;

    // All the other drawing calls do nothing, so shapes and pictures are ignored and only text is
    // measured.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        // Whitespace-only items have no ink to measure.
        if (item.text().trimmed().isEmpty()) {
            return;
        }
        const QRectF ink = inkOf(item).translated(origin);
        // Maps painter coordinates to device coordinates, which match the widget's pixels, so ink
        // and clip are compared in the same space as box.
        const QTransform toWidget = painter()->combinedTransform();
        QRectF room(QPointF(), box);
        // The clip's bounding rect is in painter coordinates, so it is mapped like the ink before
        // being intersected with the box.
        if (painter()->hasClipping()) {
            room &= toWidget.mapRect(painter()->clipBoundingRect());
        }
        const QRectF shown = toWidget.mapRect(ink);
        // Each value is how far the ink passes the room on that side, positive meaning outside:
        // room 0 to 100 wide with ink from -2.5 to 98 gives left 2.5 and right -2, and 2.5 exceeds
        // the tolerance, so it is reported.
        const qreal left = room.left() - shown.left();
        const qreal top = room.top() - shown.top();
        const qreal right = shown.right() - room.right();
        const qreal bottom = shown.bottom() - room.bottom();
        if (std::max({left, top, right, bottom}) > tolerance) {
            // Sides inside the room show as 0.0; each value gets one decimal.
            cut.append(QStringLiteral("\"%1\" reaches out by %2 left, %3 top, %4 right, %5 bottom")
                           .arg(item.text())
                           .arg(std::max(left, 0.0), 0, 'f', 1)
                           .arg(std::max(top, 0.0), 0, 'f', 1)
                           .arg(std::max(right, 0.0), 0, 'f', 1)
                           .arg(std::max(bottom, 0.0), 0, 'f', 1));
        }
    }
};

// A surface the size of one widget, at the screen's resolution, that paints with an
// InkEngine.
class InkDevice : public QPaintDevice
{
public:
    explicit InkDevice(const QWidget *widget)
        : m_widget(widget)
    {
        m_engine.box = widget->size();
    }

    // The engine is mutable because paintEngine is const; the same engine gathers the reports for
    // the whole render.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList cut() const { return m_engine.cut; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return m_widget->widthMM();
        case PdmHeightMM:
            return m_widget->heightMM();
        case PdmDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
            return m_widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget->physicalDpiY();
        case PdmDepth:
            return m_widget->depth();
        case PdmNumColors:
            return m_widget->colorCount();
        case PdmDevicePixelRatio:
            // A ratio of 1 keeps painter coordinates in widget pixels, matching the box the engine
            // compares against.
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget *m_widget;
    mutable InkEngine m_engine;
};

// QLabel and LineLimitedLabel always count; a Button counts only with a non-empty title.
bool isLabel(const QWidget *widget)
{
    const auto *button = qobject_cast<const Button *>(widget);
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const LineLimitedLabel *>(widget) ||
           (button && !button->title().isEmpty());
}

} // namespace

QStringList LabelFitCheck::misfits(QWidget *root)
{
    QStringList found;
    // findChildren searches recursively, so every descendant is checked; root itself is not.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Hidden widgets and widgets with an empty size are not measured.
        if (!isLabel(widget) || !widget->isVisible() || widget->size().isEmpty()) {
            continue;
        }
        InkDevice device(widget);
        // An empty region renders the whole widget; the empty flags leave out the background and
        // the children, so only the widget's own painting is measured and each child is measured
        // on its own turn.
        widget->render(&device, QPoint(), QRegion(), {});
        for (const QString &cut : device.cut()) {
            // Each report becomes "class name: message", the name being the widget's objectName.
            found.append(
                QStringLiteral("%1 %2: %3")
                    .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), cut));
        }
    }
    return found;
}
