/*
 * Builds the full-view picture with its close button, both placed by an AnchorLayout. The image
 * view fills the whole widget, while the button keeps to the safe area. A tap reaches the delegate
 * only while the delegate is still set and alive.
 */
#include "ArtPresentationView.h"

#include "Localization/Localization.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/SystemColors.h"
#include "Platform/UI/Window/Window.h"

using namespace Qt::StringLiterals;

ArtPresentationView::ArtPresentationView(QWidget *parent)
    : QWidget(parent)
    , m_imageView(new ImageView(this))
    , m_closeButton(new Button(this))
{
    setObjectName(u"artPresentationView"_s);
    m_imageView->setObjectName(u"artPresentationImageView"_s);
    m_closeButton->setObjectName(u"artPresentationCloseButton"_s);
    // A system button: its title in the system's tint, no press animation of the app's.
    // The title is the same in every language.
    m_closeButton->setTitle(localizedString(u"artPresentation.close"_s));
    m_closeButton->setTitleColor(SystemColors::tint);
    m_closeButton->setPressAnimated(false);
    m_closeButton->setAction([this] { closeButtonTapped(); });

    auto *layout = new AnchorLayout(this);
    // The safe area is read from the window through this callback rather than fixed at
    // construction.
    layout->setSafeAreaSource([this] { return Window::safeAreaInsets(this); });
    layout->pin(m_imageView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    // The inset is added at the top and subtracted at the trailing edge, so it moves the button
    // inward from both edges.
    layout->pin(m_closeButton)
        .top(Anchor::safeArea().top + closeButtonInset)
        .trailing(Anchor::safeArea().trailing - closeButtonInset);
}

void ArtPresentationView::closeButtonTapped()
{
    // With no delegate, or one that is already gone, a tap does nothing.
    if (ArtPresentationViewDelegate *delegate = m_delegate.get()) {
        delegate->artPresentationViewDidTapClose(*this);
    }
}
