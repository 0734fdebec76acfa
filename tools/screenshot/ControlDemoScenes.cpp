/*
 * Builds the four screenshot scenes that show single controls, each a name paired with a function
 * that fills the given window. Every scene takes a vertical column from scenePage, adds grey
 * captions above its examples and ends with a stretch so the examples sit at the top. The helpers
 * above the scene list return new, unparented widgets and images set up with the shared colours
 * and fonts. A helper is called again for each copy, since one widget can sit in only one place in
 * a layout. Only the editing scene also shows, activates and focuses a view, in that order.
 */
#include "ControlDemoScenes.h"

#include "Localization/Localization.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Stand-ins for the app's theme colours, close to the dark values it uses.
const QColor primaryText{Qt::white};
// Used for captions and placeholders, so labels stay dimmer than entered text.
const QColor secondaryText{0x8E, 0x8E, 0x93};
const QColor nearBlack{Qt::black};

// Starts from a default QFont, so the family is the application's default and only the pixel size
// and boldness change.
QFont sized(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The label has no parent here; adding it to a layout hands it to the layout's widget. Its colour
// is set through the palette's WindowText role, the role QLabel draws its text with.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(sized(14));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, secondaryText);
    label->setPalette(colors);
    return label;
}

// The prompt box of the generate screen: a bordered, rounded area whose trailing side
// keeps room for its buttons.
TextView *promptView()
{
    auto *view = new TextView;
    // A fixed height, so the filled and the empty prompt in the text scene come out the same size
    // whatever their text.
    view->setFixedHeight(162);
    view->setFont(sized(14));
    view->setTextColor(primaryText);
    view->setPlaceholderColor(secondaryText);
    view->setPlaceholder(localizedString(QStringLiteral("generate.textInput.placeholder")));
    QColor border = primaryText;
    // The border is the text colour at 20% alpha, a faint outline on the dark page.
    border.setAlphaF(0.2F);
    view->setBoxLook({Qt::transparent, 16.0, 2.0, border});
    view->setTextInsets(QMargins(20, 20, 60, 20));
    // Each prompt view gets its own Done bar with a bold 17-pixel title; the editing scene relies
    // on it appearing once the view has focus.
    auto *bar = new DoneBar(localizedString(QStringLiteral("Done")));
    bar->setTitleColor(primaryText);
    bar->setTitleFont(sized(17, true));
    view->setDoneBar(bar);
    return view;
}

// The round thumb of the strength slider: a dark disc in a light ring.
QImage sliderThumb()
{
    // Drawn at twice its 24-point size and marked with a device pixel ratio of 2 at the end, so
    // its 48×48 pixels show as a 24×24 thumb that stays sharp on dense screens.
    QImage thumb(QSize(24, 24) * 2, QImage::Format_ARGB32_Premultiplied);
    // A newly made QImage holds uninitialised data, so it is cleared to transparency before
    // painting the disc.
    thumb.fill(Qt::transparent);
    QPainter painter(&thumb);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 6-pixel pen is centred on the outline, which lies 4 pixels inside each edge, so 3 pixels
    // of ring fall outward and 1 pixel of margin keeps it from being clipped.
    painter.setPen(QPen(primaryText, 6));
    painter.setBrush(nearBlack);
    painter.drawEllipse(QRectF(thumb.rect()).adjusted(4, 4, -4, -4));
    // The painter is finished before the image is changed and returned, as an image should not be
    // used while a painter is still active on it.
    painter.end();
    thumb.setDevicePixelRatio(2.0);
    return thumb;
}

// A small landscape: sky, sun and two hills, wider than high.
QImage landscape()
{
    // Not cleared first: the sky gradient below fills every pixel.
    QImage picture(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the picture's 200-pixel height, dark blue at the top to orange at
    // the bottom.
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(0x2B, 0x3A, 0x8C));
    sky.setColorAt(1, QColor(0xF2, 0x8C, 0x5A));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD8, 0x6B));
    painter.drawEllipse(QPointF(220, 110), 34, 34);
    painter.setBrush(QColor(0x1E, 0x4D, 0x3A));
    // The two hills are centred at y 240 and 250, below the 200-pixel bottom edge, so only their
    // upper arcs show.
    painter.drawEllipse(QPointF(60, 240), 180, 100);
    painter.setBrush(QColor(0x12, 0x33, 0x26));
    painter.drawEllipse(QPointF(280, 250), 160, 90);
    return picture;
}

// An icon with a transparent background: an arrow pointing up out of a tray.
QImage uploadIcon()
{
    // Drawn in one colour on a transparent ground, at 48×48 with no device pixel ratio, unlike the
    // slider thumb.
    QImage icon(QSize(48, 48), QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(24, 8, 24, 30);
    painter.drawPolyline(QPolygon({QPoint(14, 18), QPoint(24, 8), QPoint(34, 18)}));
    painter.drawPolyline(QPolygon({QPoint(8, 28), QPoint(8, 40), QPoint(40, 40), QPoint(40, 28)}));
    return icon;
}

// The default tint is a default-constructed, invalid QColor, passed for views that should show the
// picture in its own colours.
ImageView *imageView(ImageView::ContentMode mode, const QImage &picture, const QColor &tint = {})
{
    auto *view = new ImageView;
    view->setFixedHeight(110);
    view->setImage(picture);
    view->setContentMode(mode);
    view->setTintColor(tint);
    QColor border = primaryText;
    border.setAlphaF(0.1F);
    // A dark fill with a border at 10% of the text colour, fainter than the prompt's 20%.
    view->setBoxLook({QColor(0x1C, 0x1C, 0x22), 12.0, 1.0, border});
    return view;
}

} // namespace

// The list is read by name; each function receives a fresh window and only builds its contents.
QList<ScreenshotScene> controlDemoScenes()
{
    return {
        {QStringLiteral("controls-text"),
         [](Window &window) {
             QVBoxLayout *column = scenePage(window);
             column->addWidget(caption(QStringLiteral("TextView, placeholder")));
             column->addWidget(promptView());
             column->addWidget(caption(QStringLiteral("TextView, text")));
             // A second call rather than reuse, because the empty prompt above is already in the
             // layout.
             TextView *filled = promptView();
             filled->setText(QStringLiteral("A lighthouse on a cliff at sunset, waves breaking below, "
                                            "warm light over the sea"));
             column->addWidget(filled);
             column->addWidget(caption(QStringLiteral("TextField")));
             auto *field = new TextField;
             field->setFont(sized(16));
             field->setTextColor(primaryText);
             field->setPlaceholderColor(secondaryText);
             field->setPlaceholderText(localizedString(QStringLiteral("generate.textInput.title")));
             column->addWidget(field);
             column->addStretch();
         }},
        {QStringLiteral("controls-text-editing"),
         [](Window &window) {
             QVBoxLayout *column = scenePage(window);
             column->addWidget(caption(QStringLiteral("TextView, editing")));
             TextView *editing = promptView();
             column->addWidget(editing);
             column->addStretch();
             // The focus arrives with the window's activation, which shows the Done bar;
             // the view must be shown by then, not later when its layout gets to it.
             editing->show();
             window.activateWindow();
             editing->setFocus();
         }},
        {QStringLiteral("controls-slider-switch"),
         [](Window &window) {
             QVBoxLayout *column = scenePage(window);
             // 35 is a multiple of the 5 step, so the starting value already lies on a snap point.
             column->addWidget(caption(QStringLiteral("Slider, 5…95 by 5, at 35")));
             auto *strength = new Slider;
             strength->setRange(5.0F, 95.0F);
             strength->setSnapInterval(5.0F);
             strength->setValue(35.0F);
             strength->setThumbImage(sliderThumb());
             strength->setMinimumTrackColor(primaryText);
             column->addWidget(strength);
             column->addWidget(caption(QStringLiteral("Slider, own thumb, at 80")));
             // No snap interval and no thumb image, so this slider shows its own default thumb.
             auto *plain = new Slider;
             plain->setRange(5.0F, 95.0F);
             plain->setValue(80.0F);
             column->addWidget(plain);
             column->addWidget(caption(QStringLiteral("Switch, on and off")));
             auto *row = new QHBoxLayout;
             // The two styled switches share the same colours and differ only in state: the first
             // on, the second off.
             for (const bool on : {true, false}) {
                 auto *toggle = new Switch;
                 toggle->setOnTintColor(primaryText);
                 QColor off = primaryText;
                 off.setAlphaF(0.2F);
                 toggle->setOffTintColor(off);
                 toggle->setThumbColor(nearBlack);
                 toggle->setOn(on);
                 row->addWidget(toggle);
             }
             // Left unstyled and on, beside the styled pair, to show the switch's default colours.
             auto *phoneSwitch = new Switch;
             phoneSwitch->setOn(true);
             row->addWidget(phoneSwitch);
             row->addStretch();
             column->addLayout(row);
             column->addStretch();
         }},
        {QStringLiteral("controls-image"),
         [](Window &window) {
             QVBoxLayout *column = scenePage(window);
             // One picture feeds three views, so the two content modes and the faded copy can be
             // compared on the same image.
             const QImage picture = landscape();
             column->addWidget(caption(QStringLiteral("ImageView, aspect fit")));
             column->addWidget(imageView(ImageView::ContentMode::aspectFit, picture));
             column->addWidget(caption(QStringLiteral("ImageView, aspect fill")));
             column->addWidget(imageView(ImageView::ContentMode::aspectFill, picture));
             column->addWidget(caption(QStringLiteral("ImageView, template tint, half opacity")));
             ImageView *tinted = imageView(ImageView::ContentMode::aspectFit, uploadIcon(), primaryText);
             auto *row = new QHBoxLayout;
             // Equal stretch factors of 1 split the row's width evenly between the tinted icon and
             // the faded picture.
             row->addWidget(tinted, 1);
             ImageView *faded = imageView(ImageView::ContentMode::aspectFill, picture);
             faded->setOpacity(0.35);
             row->addWidget(faded, 1);
             column->addLayout(row);
             column->addStretch();
         }},
    };
}
