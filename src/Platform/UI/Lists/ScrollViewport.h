#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

// The part of a scroll view that shows its content. A scroll moves the pixels already
// drawn and paints only the strip that comes into view, as long as Qt can: the viewport
// paints all of itself, and nothing lies on top of it.
// - Where the view stands on a plain filled background, the viewport paints that colour
//   itself and is opaque. Over anything else it stays see-through, and a scroll repaints
//   the whole view.
// - Rows at the view's top or bottom that an opaque widget above the view covers across
//   its whole width (a bar with a background) are left out of the viewport: the content
//   there could not be seen anyway. The viewport follows those widgets as they move, and
//   never leaves out all of the view. Inside another scroll view it looks no further than
//   that view's area, which leaves out what covers it.
class ScrollViewport : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollViewport(QWidget *scrollView);

    // The surface that moves, a child of the viewport.
    QWidget *content() const { return m_content; }

    // The colour behind the scroll view, if a plain one: invalid when something between
    // the view and the nearest filled background may paint.
    QColor backdrop() const;
    // Puts the content at `frame`, in the scroll view's coordinates. A move alone scrolls:
    // the pixels drawn move with it where they can.
    void placeContent(const QRect &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The scroll view's rectangle without the rows that opaque widgets above it cover.
    QRect uncoveredRect();
    // Hears of moves, resizes and changes of the widgets that cover the view now.
    void watchCovers(const QList<QPointer<QWidget>> &covers);
    // Fits the viewport to what is uncovered; what it holds keeps its place in the view.
    void refit();

    QWidget *m_content;
    QList<QPointer<QWidget>> m_covers;
};
