#pragma once

#include "InfoViewModelProtocol.h"
#include "Platform/Foundation/WeakDelegate.h"

#include <QWidget>

class InfoViewDelegate;

// The info toast: a small frosted card with an icon, a title, an optional description
// and an optional close button, built once from its model. It has no show or hide of
// its own: a screen hands it to ScreenHelpers::showToast, which sets its width.
//
// Its height follows from its contents: 12 + the title + (4 + the description) + 12.
// Without a close button the title may run to the card's trailing edge, while the
// description keeps 16 points from it.
class InfoView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 16;
    static constexpr qreal sideInset = 16;     // icon from the leading edge, description from the trailing
    static constexpr qreal verticalInset = 12; // above the title and below the description
    static constexpr QSize iconSize{24, 36};
    static constexpr qreal iconSpacing = 16; // between the icon and the texts
    static constexpr qreal descriptionSpacing = 4;
    static constexpr qreal closeButtonSide = 40;
    static constexpr int closeButtonInset = 15; // around the close image, inside the button
    // The description's text colour is the title's at this alpha.
    static constexpr qreal descriptionAlpha = 0.4;

    // The model is copied and never changes. The delegate is held weakly: a delegate that
    // is a QObject is no longer told once it is gone; any other must outlive the card.
    InfoView(InfoViewDelegate *delegate, const InfoViewModelProtocol &model, QWidget *parent = nullptr);

    InfoViewDelegate *delegate() const;
    const InfoViewModelProtocol &model() const { return m_model; }

private:
    void setup();
    void closeButtonTapped();

    WeakDelegate<InfoViewDelegate> m_delegate;
    const InfoViewModelProtocol m_model;
};
