#pragma once

#include "BarItem.h"

#include <QColor>
#include <QSizeF>
#include <optional>

// A picture button in the bar: a custom one, or the info, cancel and delete buttons.
class ImageBarItem : public BarItem
{
public:
    // With a tint the picture is drawn as a template in that colour; a size is fixed only
    // when both height and width are given.
    static std::shared_ptr<const BarItem> custom(const QString &imageName,
                                                 const std::optional<QColor> &tintColor,
                                                 std::optional<qreal> height, std::optional<qreal> width,
                                                 std::function<void()> action);
    static std::shared_ptr<const BarItem> info();
    static std::shared_ptr<const BarItem> cancel();
    static std::shared_ptr<const BarItem> remove();

    Button *makeButton() const override;
    Action action() const override { return m_action; }
    std::function<void()> customAction() const override { return m_customAction; }

private:
    ImageBarItem(QString imageName, std::optional<QColor> tint, std::optional<QSizeF> size, Action action,
                 std::function<void()> customAction);

    QString m_imageName;
    std::optional<QColor> m_tint;
    std::optional<QSizeF> m_size;
    Action m_action;
    std::function<void()> m_customAction;
};
