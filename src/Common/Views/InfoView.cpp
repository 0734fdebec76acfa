/*
 * Builds the info card once from its copied model, with one AnchorLayout placing its parts. The
 * card holds a blurred rounded background filling it, an icon centred vertically at the leading
 * side, a title, an optional description and a close button. A tap on the close button reaches the
 * delegate only while the weak reference still holds one.
 */
#include "InfoView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "InfoViewDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Effects/ParentFill.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QLabel>

namespace {

// Makes a wrapping label and sets its text colour through WindowText, the palette role QLabel
// paints its text with.
QLabel *makeLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    // A label taller than its text keeps the text at its top.
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    ViewPalette::setColor(label, QPalette::WindowText, color);
    return label;
}

} // namespace

InfoView::InfoView(InfoViewDelegate *delegate, const InfoViewModelProtocol &model, QWidget *parent)
    : QWidget(parent)
    , m_delegate(delegate)
    , m_model(model)
{
    setObjectName(QStringLiteral("infoView"));
    setup();
}

InfoViewDelegate *InfoView::delegate() const
{
    return m_delegate.get();
}

void InfoView::setup()
{
    auto *background = new BlurView(BlurView::Style::ultraThinDark, this);
    background->setObjectName(QStringLiteral("infoBackground"));
    background->setCornerRadius(cornerRadius);
    new ParentFill(background);

    const qreal ratio = devicePixelRatioF();
    auto *icon = new ImageView(this);
    icon->setObjectName(QStringLiteral("infoIcon"));
    icon->setContentMode(ImageView::ContentMode::aspectFit);
    // The icon is rendered once, at the device pixel ratio the card has during construction.
    icon->setImage(ImageAssets::image(m_model.imageName, iconSize, ratio));
    if (m_model.imageTintColor) {
        icon->setTintColor(*m_model.imageTintColor);
    }

    auto *title = makeLabel(m_model.title, AppFonts::bold(16), AppColors::primaryTextColor(), this);
    title->setObjectName(QStringLiteral("infoTitle"));

    auto *closeButton = new Button(this);
    closeButton->setObjectName(QStringLiteral("infoCloseButton"));
    const QMargins insets(closeButtonInset, closeButtonInset, closeButtonInset, closeButtonInset);
    closeButton->setContentInsets(insets);
    // With a side of 40 and an inset of 15, the close image is 10 × 10 inside a 40-point tap area.
    const qreal imageSide = closeButtonSide - 2 * closeButtonInset;
    closeButton->setImage(ImageAssets::image(QStringLiteral("close"), QSize(imageSide, imageSide), ratio));
    // The close image takes the icon's tint when the model has one.
    if (m_model.imageTintColor) {
        closeButton->setTintColor(*m_model.imageTintColor);
    }
    closeButton->setHapticMode(HapticMode::none);
    // Capturing this is sound here, because the button is the card's child and is destroyed with
    // it.
    closeButton->setAction([this] { closeButtonTapped(); });

    auto *description =
        makeLabel(m_model.description, AppFonts::regular(14),
                  AppColors::withAlpha(AppColors::primaryTextColor(), descriptionAlpha), this);
    description->setObjectName(QStringLiteral("infoDescription"));

    // The close button is laid out before the title, whose trailing edge follows it.
    auto *layout = new AnchorLayout(this);
    layout->pin(icon)
        .centerY(Anchor::parent().centerY)
        .leading(Anchor::parent().leading + sideInset)
        .width(iconSize.width())
        .height(iconSize.height());
    // Without a close button, the button is pinned at 0 × 0 in the top trailing corner, so the
    // title's trailing edge falls on the card's edge.
    const qreal closeSide = m_model.hasCloseButton() ? closeButtonSide : 0.0;
    layout->pin(closeButton)
        .top(Anchor::parent().top)
        .trailing(Anchor::parent().trailing)
        .width(closeSide)
        .height(closeSide);
    layout->pin(title)
        .top(Anchor::parent().top + verticalInset)
        .leading(Anchor::of(icon).trailing + iconSpacing)
        .trailing(Anchor::of(closeButton).leading);
    // The spacing is added only when there is text, so a card without a description is 12 + title
    // + 12 tall.
    const bool hasDescription = !m_model.description.isEmpty();
    // Kept in a variable so the height constraint can be added below only when the description is
    // empty.
    AnchorLayout::Pin descriptionPin = layout->pin(description);
    descriptionPin.top(Anchor::of(title).bottom + (hasDescription ? descriptionSpacing : 0.0))
        .leading(Anchor::of(icon).trailing + iconSpacing)
        .trailing(Anchor::parent().trailing - sideInset)
        .bottom(Anchor::parent().bottom - verticalInset);
    // An empty label would still ask for a line.
    if (!hasDescription) {
        descriptionPin.height(0);
    }
}

void InfoView::closeButtonTapped()
{
    // With no delegate, or one that is gone, the tap does nothing; the card never hides itself.
    if (InfoViewDelegate *listener = delegate()) {
        listener->closeButtonTapped();
    }
}
