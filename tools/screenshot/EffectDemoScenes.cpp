/*
 * Builds screenshot scenes of the visual effects over painted backdrops: the progress overlay, a
 * frosted toast and a Lottie animation. GenerateBackdrop and ArtworkBackdrop are widgets that
 * paint a whole screen in one paintEvent, and BackdropScreen makes any widget a controller's view
 * so it can become the window's root. The effects are then placed as children of the screen's view
 * or of the window itself, positioned from the window's size and safe-area insets. The progress
 * scene also changes the shared ProgressOverlay style before showing its status.
 */
#include "EffectDemoScenes.h"

#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Effects/DimmingView.h"
#include "Platform/UI/Effects/LottieView.h"
#include "Platform/UI/Effects/ParentFill.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Window/Window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Stand-ins for the app's theme in these pictures.
const QColor primaryText{0xF2, 0xF2, 0xF7};
const QColor secondaryText{0x8E, 0x8E, 0x93};
const QColor fieldBackground{0x1C, 0x1C, 0x22};
const QColor accent{0x8D, 0x5D, 0xF6};

// Builds a default-family font from a pixel size and a weight, the same way in every piece of the
// backdrop.
QFont sizedFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A generate screen drawn in one piece: title, prompt field, style tiles and the
// generate button, mirrored for right-to-left languages.
class GenerateBackdrop : public QWidget
{
public:
    // The safe area is kept so the title starts below the top inset and the button stays above the
    // bottom one.
    explicit GenerateBackdrop(const QMargins &safeArea)
        : m_safeArea(safeArea)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), AppColors::primaryBackground());
        const int margin = 20;
        // The content column is the width less 20 pixels on each side, capped at 600 and centred:
        // a 390-wide window gives 350 from x 20, a 1000-wide one gives 600 from x 200.
        const int content = std::min(width() - 2 * margin, 600);
        const int left = (width() - content) / 2;
        int y = m_safeArea.top() + 12;

        // Draws one localized line in a band of the given height at the current y, then moves y
        // past it; it captures painter and y by reference, so the calls below run down the page in
        // order.
        const auto text = [&](const QString &key, const QFont &textFont, const QColor &color, int height) {
            painter.setFont(textFont);
            painter.setPen(color);
            painter.drawText(QRect(left, y, content, height), Qt::AlignLeft | Qt::AlignVCenter,
                             localizedString(key));
            y += height;
        };
        text(QStringLiteral("generate.screenTitle"), sizedFont(30, QFont::Bold), primaryText, 44);
        y += 16;
        text(QStringLiteral("generate.textInput.title"), sizedFont(16, QFont::DemiBold), primaryText, 28);
        y += 8;
        const QRect field(left, y, content, 120);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fieldBackground);
        painter.drawRoundedRect(field, 16, 16);
        painter.setFont(sizedFont(15));
        painter.setPen(secondaryText);
        painter.drawText(field.adjusted(16, 14, -16, -14), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         localizedString(QStringLiteral("generate.textInput.placeholder")));
        // QRect's bottom is top plus height minus 1, so this leaves a 28-pixel gap below the
        // field's last row.
        y = field.bottom() + 28;
        text(QStringLiteral("generate.style.title"), sizedFont(16, QFont::DemiBold), primaryText, 28);
        y += 8;
        paintStyleTiles(painter, QRect(left, y, content, content / 3));
        // Pinned to the bottom rather than following y: 24 pixels above the safe area and 56 high,
        // so with a height of 852 and a bottom inset of 34 its top is at 738.
        const QRect button(left, height() - m_safeArea.bottom() - 24 - 56, content, 56);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(button, 28, 28);
        painter.setFont(sizedFont(17, QFont::Bold));
        painter.setPen(Qt::white);
        painter.drawText(button, Qt::AlignCenter, localizedString(QStringLiteral("generate.generateAction")));
    }

private:
    // Three colourful squares, first at the leading edge.
    void paintStyleTiles(QPainter &painter, const QRect &row)
    {
        const QColor colors[][2] = {{{0xFF, 0x8A, 0x3D}, {0xE0, 0x3E, 0x8C}},
                                    {{0x3D, 0xD6, 0xFF}, {0x4B, 0x3D, 0xFF}},
                                    {{0x8B, 0xF0, 0x6A}, {0x1E, 0x9E, 0x7A}}};
        const int gap = 12;
        // Three squares with two 12-pixel gaps fill the row: a 350-wide row gives sides of 108 at
        // offsets 0, 120 and 240.
        const int side = (row.width() - 2 * gap) / 3;
        for (int index = 0; index < 3; ++index) {
            QRect tile(row.left() + index * (side + gap), row.top(), side, side);
            if (layoutDirection() == Qt::RightToLeft) {
                // Reflects the tile across the widget's width: in a 390-wide widget a tile
                // spanning 20 to 127 moves to 262 to 369, so the first tile sits at the right
                // edge.
                tile.moveLeft(width() - tile.right() - 1);
            }
            QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
            gradient.setColorAt(0, colors[index][0]);
            gradient.setColorAt(1, colors[index][1]);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            painter.drawRoundedRect(tile, 14, 14);
        }
    }

    QMargins m_safeArea;
};

// A full-bleed picture with sharp shapes, so a blur over it shows.
class ArtworkBackdrop : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(0x2A, 0x10, 0x6B));
        sky.setColorAt(0.55, QColor(0xE0, 0x4E, 0x7A));
        sky.setColorAt(1, QColor(0xFF, 0xB3, 0x47));
        painter.fillRect(rect(), sky);
        // Sizes are tenths of the width, so the shapes scale with the screen.
        const qreal unit = width() / 10.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xE6, 0x8A));
        painter.drawEllipse(QPointF(width() * 0.68, height() * 0.42), unit * 1.6, unit * 1.6);
        // Hills, then bands of light across the lower part.
        for (int band = 0; band < 4; ++band) {
            QPainterPath hill;
            // The four band tops lie at 58%, 67%, 76% and 85% of the height; each later band is
            // painted over the earlier ones.
            const qreal top = height() * (0.58 + band * 0.09);
            hill.moveTo(0, height());
            hill.lineTo(0, top);
            hill.cubicTo(width() * 0.3, top - unit * (1.5 - band * 0.2), width() * 0.6, top + unit, width(),
                         top - unit * 0.5);
            hill.lineTo(width(), height());
            // Hue drops from 280 by 25 per band and value from 120 by 22, so the nearer bands are
            // darker: values 120, 98, 76 and 54.
            painter.setBrush(QColor::fromHsv(280 - band * 25, 160, 120 - band * 22));
            painter.drawPath(hill);
        }
        painter.setBrush(QColor(255, 255, 255, 200));
        for (int star = 0; star < 40; ++star) {
            // x steps through hundredths of the width by 97 per star, and y stays in the top 44%
            // of the height: star 1 lands at 97% across and 8% down.
            painter.drawEllipse(
                QPointF((star * 97 % 100) / 100.0 * width(), (star * 53 % 45) / 100.0 * height()), 1.6, 1.6);
        }
        // Lanterns over the lowest hills, where the toast rises.
        const QColor lanterns[] = {
            {0xFF, 0xC8, 0x4A}, {0xFF, 0x6B, 0x8B}, {0x6B, 0xE4, 0xFF}, {0xB8, 0xFF, 0x7A}};
        for (int lantern = 0; lantern < 18; ++lantern) {
            painter.setBrush(lanterns[lantern % 4]);
            // Lantern centres fall between 74% and 95% of the height, and the radius cycles
            // through 0.25, 0.40 and 0.55 units.
            const QPointF centre((lantern * 37 % 100) / 100.0 * width(),
                                 height() * (0.74 + (lantern * 29 % 22) / 100.0));
            painter.drawEllipse(centre, unit * (0.25 + (lantern % 3) * 0.15),
                                unit * (0.25 + (lantern % 3) * 0.15));
        }
    }
};

// A screen whose view is the given widget.
class BackdropScreen : public ViewController
{
public:
    explicit BackdropScreen(QWidget *backdrop)
        : m_backdrop(backdrop)
    {}

protected:
    // Returns the widget given to the constructor as this controller's view.
    QWidget *loadView() override { return m_backdrop; }

private:
    QWidget *m_backdrop;
};

// A frosted toast: a copy icon and one line of text on an ultra-thin dark blur.
QWidget *toast(QWidget *parent)
{
    auto *card = new QWidget(parent);
    // The blur is created before the icon and the title, so as an earlier sibling it is drawn
    // beneath them.
    auto *frost = new BlurView(BlurView::Style::ultraThinDark, card);
    frost->setCornerRadius(16);
    new ParentFill(frost);
    auto *icon = new QLabel(card);
    // Two 13×15 rounded rectangles offset by 4 pixels draw the copy glyph on a transparent 24×36
    // pixmap.
    QPixmap copy(24, 36);
    copy.fill(Qt::transparent);
    {
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(primaryText, 2));
        painter.drawRoundedRect(QRectF(7, 9, 13, 15), 3, 3);
        painter.drawRoundedRect(QRectF(3, 13, 13, 15), 3, 3);
    }
    icon->setPixmap(copy);
    auto *title = new QLabel(localizedString(QStringLiteral("prompt.copied")), card);
    title->setFont(sizedFont(16, QFont::Bold));
    // With word wrap the label reports a height for a given width, which the toast scene uses to
    // size the card for long translations.
    title->setWordWrap(true);
    QPalette colors = title->palette();
    colors.setColor(QPalette::WindowText, primaryText);
    title->setPalette(colors);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    row->addWidget(icon);
    // Stretch 1 lets the title take all width the icon does not use.
    row->addWidget(title, 1);
    return card;
}

} // namespace

QList<ScreenshotScene> effectDemoScenes()
{
    return {
        {QStringLiteral("effects-progress"),
         [](Window &window) {
             auto *screen = new BackdropScreen(new GenerateBackdrop(window.safeAreaInsets()));
             window.setRootViewController(screen);
             // The loading overlay of the generate screen: a dark blur that takes every
             // touch, and the ring with its status text above it.
             auto *dimming = new DimmingView(screen->view(), Qt::transparent);
             auto *frost = new BlurView(BlurView::Style::dark, dimming);
             new ParentFill(frost);
             dimming->show();
             // A reference to the shared style, so these changes also hold for any overlay shown
             // after this scene.
             ProgressOverlay::Style &style = ProgressOverlay::style();
             style.backgroundColor = Qt::transparent;
             style.ringRadius = 30;
             style.ringThickness = 4;
             style.ringColor = primaryText;
             style.textColor = primaryText;
             style.textFont = sizedFont(16, QFont::Medium);
             ProgressOverlay::showStatus(&window, localizedString(QStringLiteral("generate.loading.title")));
         }},
        {QStringLiteral("effects-toast"),
         [](Window &window) {
             window.setRootViewController(new BackdropScreen(new ArtworkBackdrop));
             QWidget *card = toast(&window);
             const int margin = 24;
             // The card is the window width less 24 pixels on each side, capped at 480: a 390-wide
             // window gives 342.
             const int width = std::min(window.width() - 2 * margin, 480);
             // heightForWidth returns -1 for a layout whose height does not depend on width, so
             // the size hint is used in that case.
             const int height =
                 card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height();
             // Centred across the window, with its bottom 48 pixels above the bottom safe-area
             // inset.
             card->setGeometry((window.width() - width) / 2,
                               window.height() - window.safeAreaInsets().bottom() - 48 - height, width,
                               height);
             // Children added to a widget that is already visible stay hidden until shown.
             card->show();
         }},
        {QStringLiteral("effects-animation"),
         [](Window &window) {
             auto *view = new QWidget;
             // The onboarding loading screen's animation: 112 points on a phone, scaled
             // with the screen's height, 80 points above the middle.
             const int side = window.height() * 112 / 852;
             auto *animation = new LottieView(QStringLiteral("demoPulse"), view);
             animation->setGeometry(
                 QRect(0, 0, side, side)
                     .translated(window.width() / 2 - side / 2, window.height() / 2 - 80 - side / 2));
             animation->setProgress(0.4);
             auto *caption = new QLabel(localizedString(QStringLiteral("loading.defaultText")), view);
             caption->setFont(sizedFont(18));
             caption->setAlignment(Qt::AlignCenter);
             QPalette colors = caption->palette();
             colors.setColor(QPalette::WindowText, secondaryText);
             caption->setPalette(colors);
             // The caption spans the full width, 24 pixels below the animation's bottom edge.
             caption->setGeometry(0, animation->geometry().bottom() + 24, window.width(), 32);
             // Made the root only after its children are placed, using the same window sizes the
             // geometry was computed from.
             window.setRootViewController(new BackdropScreen(view));
         }},
    };
}
