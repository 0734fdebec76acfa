#pragma once

#include "ScrollView.h"

class StackView;

// A vertically scrolling page of stacked views: the stack is as wide as the view, starts
// `stackTop` below the content's top and makes the content as tall as itself. A tap on
// the page that no view inside takes is reported, for screens that end editing on it.
//
// The view last pressed keeps its place on screen when views above it grow or shrink (a
// tapped suggestion that adds a line to an editor above it): the page scrolls by as much,
// so a second tap at the same place lands on the same view. Once the user scrolls the
// page, or presses its background, no view is kept in place any more.
class StackScrollView : public ScrollView
{
    Q_OBJECT

public:
    explicit StackScrollView(qreal stackTop = 0.0, QWidget *parent = nullptr);

    StackView *stackView() const { return m_stackView; }

signals:
    void backgroundTapped();

protected:
    void viewportDidChange() override;
    void tapped(const QPointF &contentPoint) override;
    void pressedInside(QWidget *view) override;
    void userWillScroll() override;

private:
    void fitContent();

    StackView *m_stackView;
    qreal m_stackTop;
    // The page's view (a view of the stack) that holds the last press, and its top then.
    QPointer<QWidget> m_pressedView;
    int m_pressedViewTop = 0;
};
