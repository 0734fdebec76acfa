/*
 * Defines picture bar items. The factories build items holding an image name, an optional tint and
 * size, and the bar action. makeButton builds a fresh plain button from them on each call.
 */
#include "ImageBarItem.h"

#include "BarButtons.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Images/ImageAssets.h"

namespace {

// The fixed-size picture buttons of the bar.
constexpr qreal standardSide = 44;

} // namespace

ImageBarItem::ImageBarItem(QString imageName, std::optional<QColor> tint, std::optional<QSizeF> size,
                           Action action, std::function<void()> customAction)
    : m_imageName(std::move(imageName))
    , m_tint(std::move(tint))
    , m_size(size)
    , m_action(action)
    , m_customAction(std::move(customAction))
{}

std::shared_ptr<const BarItem> ImageBarItem::custom(const QString &imageName,
                                                    const std::optional<QColor> &tintColor,
                                                    std::optional<qreal> height, std::optional<qreal> width,
                                                    std::function<void()> action)
{
    // A size is fixed only when both values are given: a height of 30 without a width leaves the
    // icon at its own size.
    std::optional<QSizeF> size;
    if (height && width) {
        size = QSizeF(*width, *height);
    }
    // Built with new because the constructor is private, and std::make_shared could not reach it.
    return std::shared_ptr<const BarItem>(
        new ImageBarItem(imageName, tintColor, size, Action::custom, std::move(action)));
}

std::shared_ptr<const BarItem> ImageBarItem::info()
{
    // The info, cancel and delete items share the 44 × 44 size, no tint and no custom function;
    // they differ only in image and Action.
    return std::shared_ptr<const BarItem>(new ImageBarItem(QStringLiteral("navBarFeedback"), std::nullopt,
                                                           QSizeF(standardSide, standardSide), Action::info,
                                                           {}));
}

std::shared_ptr<const BarItem> ImageBarItem::cancel()
{
    return std::shared_ptr<const BarItem>(new ImageBarItem(QStringLiteral("navBarCancel"), std::nullopt,
                                                           QSizeF(standardSide, standardSide), Action::cancel,
                                                           {}));
}

std::shared_ptr<const BarItem> ImageBarItem::remove()
{
    return std::shared_ptr<const BarItem>(new ImageBarItem(QStringLiteral("navBarDelete"), std::nullopt,
                                                           QSizeF(standardSide, standardSide), Action::remove,
                                                           {}));
}

Button *ImageBarItem::makeButton() const
{
    Button *button = BarButtons::plain();
    // An icon without a fixed size shows at its own size.
    button->setImage(ImageAssets::image(m_imageName, m_size ? m_size->toSize() : QSize(), 2.0));
    if (m_tint) {
        button->setTintColor(*m_tint);
    }
    // A fixed size sets both the minimum and the maximum, so no layout resizes the button.
    if (m_size) {
        button->setFixedSize(m_size->toSize());
    }
    return button;
}
