/*
 * Lays out the bar and its label once, in the constructor, inside the window's safe area. The bar
 * spans the safe width at the top, and the label sits under its trailing end. The view's height
 * therefore comes to 4 + 22 = 26 points plus the top and bottom safe insets.
 */
#include "LabeledHorizontalProgressBar.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "HorizontalProgressBar.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"

LabeledHorizontalProgressBar::LabeledHorizontalProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labeledHorizontalProgressBar"));
    // As high as its contents, however much room it is offered.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_progressBar = new HorizontalProgressBar(this);
    // The bar starts at initialBarProgress; the view's own m_progress is never passed to it.
    m_progressBar->setProgress(initialBarProgress);

    m_progressLabel = new InsettedLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressLabel->setFont(AppFonts::regular(14));
    m_progressLabel->setTextColor(AppColors::lightWhiteDarkWhite());
    m_progressLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);

    auto *layout = new AnchorLayout(this);
    // The safe area is read through this callback from the window that holds this view, rather
    // than fixed at creation.
    layout->setSafeAreaSource([this] { return Window::safeAreaInsets(this); });
    layout->pin(m_progressBar)
        .top(Anchor::safeArea().top)
        .leading(Anchor::safeArea().leading)
        .trailing(Anchor::safeArea().trailing)
        .height(barHeight);
    // Pinning the label under the bar and down to the safe bottom ties the view's height to the
    // two fixed heights.
    layout->pin(m_progressLabel)
        .top(Anchor::of(m_progressBar).bottom)
        .bottom(Anchor::safeArea().bottom)
        .trailing(Anchor::safeArea().trailing)
        .height(labelHeight);
}
