#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A layer over the whole of its parent that darkens it and takes every click, scroll
// and key, so nothing under it can be used while it shows. Keyboard focus moves to it
// when it shows, cannot go back to a widget under it meanwhile, and returns to where
// it was when it hides. For a frosted look, put a BlurView inside it.
class DimmingView : public QWidget
{
    Q_OBJECT

public:
    // Dark enough to tell the user that what is under it waits, light enough to see it.
    static QColor defaultColor() { return {0, 0, 0, 0x66}; }

    explicit DimmingView(QWidget *parent = nullptr, const QColor &color = defaultColor());
    ~DimmingView() override;

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    // Whether `widget` lies under this view: the parent itself, or a part of the parent
    // stacked below this view.
    bool covers(const QWidget *widget) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void focusChanged(QWidget *now);

    QColor m_color;
    QPointer<QWidget> m_focusBefore;
};
