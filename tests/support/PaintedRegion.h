#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <utility>

// Every region that widgets paint, in their window's coordinates, while it lives.
class PaintedRegion : public QObject
{
public:
    PaintedRegion() { qApp->installEventFilter(this); }
    ~PaintedRegion() override { qApp->removeEventFilter(this); }

    // What was painted since the last call.
    QRegion take() { return std::exchange(m_region, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            m_region += static_cast<QPaintEvent *>(event)->region().translated(
                widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }

private:
    QRegion m_region;
};
