/*
 * Builds the template screen's single view: a text view across the full width, pinned to the
 * bottom of the safe area at the height its text needs.
 */
#include "ViewController.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Layout/AnchorLayout.h"

namespace Template {

ViewController::ViewController(QObject *parent)
    : ::ViewController(parent)
{}

void ViewController::viewDidLoad()
{
    ::ViewController::viewDidLoad();
    QWidget *screen = view();
    m_textView = new TextView(screen);
    m_textView->setObjectName(QStringLiteral("templateTextView"));
    m_textView->setFont(AppFonts::regular(14));
    m_textView->setTextColor(AppColors::primaryTextColor());
    // A plain text view's own room around its text on the phone.
    m_textView->setTextInsets(QMargins(5, 8, 5, 8));
    // A template's sample text, in English only.
    m_textView->setText(QStringLiteral("Enter a text here"));
    // The view is widened to the screen before fittingHeight is read below, so the height is
    // measured at the width the view will get.
    m_textView->resize(screen->width(), m_textView->height());

    auto *layout = new AnchorLayout(screen);
    // Passed as a closure, so the layout reads the controller's current safe-area insets rather
    // than the ones it had at load.
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    layout->pin(m_textView)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::safeArea().bottom)
        .height(m_textView->fittingHeight());
}

} // namespace Template
