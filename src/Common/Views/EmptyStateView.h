#pragma once

#include "EmptyStateViewModel.h"

#include <QWidget>

class ImageView;

// The placeholder of an empty list: a large icon behind a title and one button. The
// owner places and sizes the view (the app's lists give it a square); the view places
// its parts:
// - the icon fills the view less 24 points on every side, stretched;
// - the button (100 × 36) is centred horizontally, its centre 24 below the view's;
// - the title ends 24 above the button and is 32 wider than the view on each side, as
//   the design has it. A child cannot draw beyond its parent here, so the title keeps
//   its text within the view, 32 from each edge, where a wrapped line stays whole.
class EmptyStateView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal iconInset = 24;
    static constexpr QSize buttonSize{100, 36};
    static constexpr qreal buttonCenterOffset = 24; // below the view's centre
    static constexpr qreal titleSpacing = 24;       // between the title and the button
    static constexpr qreal titleOverhang = 32;      // beyond each side of the view
    static constexpr qreal buttonCornerRadius = 18;

    explicit EmptyStateView(EmptyStateViewModel viewModel, QWidget *parent = nullptr);

    const EmptyStateViewModel &viewModel() const { return m_viewModel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const EmptyStateViewModel m_viewModel;
    ImageView *m_icon;
};
