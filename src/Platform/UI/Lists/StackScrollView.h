#pragma once

#include "ScrollView.h"

class StackView;

// A vertically scrolling page of stacked views: the stack is as wide as the view, starts
// `stackTop` below the content's top and makes the content as tall as itself. A tap on
// the page that no view inside takes is reported, for screens that end editing on it.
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

private:
    void fitContent();

    StackView *m_stackView;
    qreal m_stackTop;
};
