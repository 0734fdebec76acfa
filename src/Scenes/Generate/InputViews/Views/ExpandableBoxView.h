#pragma once

#include "Platform/UI/Controls/BoxLook.h"

#include <QWidget>

class ImageView;
class InsettedLabel;
class QVBoxLayout;

// The collapsible rounded box the generate screen's pickers share: a row of a caption,
// a short text and an arrow, over a body the picker adds to the content column. A tap
// on the box outside the body's interactive parts opens or closes it over half a
// second, the arrow turning down.
class ExpandableBoxView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cornerRadius = 16;
    static constexpr int verticalInset = 24;
    static constexpr int rowInset = 24;
    static constexpr int spacing = 16;
    static constexpr int selectionMinimumWidth = 50;
    static constexpr QSize arrowSize{10, 10};
    static constexpr double toggleDuration = 0.5;

    bool isExpanded() const { return m_isExpanded; }

    // Opens the box when closed, closes it when open, and then tells the delegate. On a
    // scrolling page an opening box scrolls into view.
    void didTapSelectionRow();

protected:
    ExpandableBoxView(const QString &title, const QString &selection, QWidget *parent);

    // The column under the row, where the body goes.
    QVBoxLayout *contentStack() const { return m_contentStack; }
    void setSelectionText(const QString &text);
    // How far open the box is shown, 0 to 1.
    qreal openness() const { return m_openness; }
    // Shows the body as far open as `openness` (0 closed, 1 open); the base turns the arrow.
    virtual void showOpening(qreal openness);
    // Parts of the body that take their own taps; a tap there does not toggle the box.
    virtual bool isInsideBody(const QPoint &point) const = 0;
    virtual void expansionChanged(bool isExpanded) = 0;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BoxLook m_box;
    InsettedLabel *m_titleLabel;
    InsettedLabel *m_selectionLabel;
    ImageView *m_arrowView;
    QVBoxLayout *m_contentStack;
    bool m_isExpanded = false;
    bool m_pressedOutsideBody = false;
    qreal m_openness = 0.0;
    int m_toggleAnimation = 0;
};
