#include "ProgressOverlayView.h"

#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Effects/DimmingView.h"
#include "Platform/UI/Effects/ParentFill.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Window/Window.h"

ProgressOverlayView::ProgressOverlayView(QObject *parent)
    : QObject(parent)
    , m_loadingLabelText(localizedString(QStringLiteral("loading.defaultText")))
{}

ProgressOverlayView::~ProgressOverlayView()
{
    // A layer never attached has no host to own it.
    if (m_dimmingView && !m_dimmingView->parentWidget()) {
        delete m_dimmingView.data();
    }
}

DimmingView *ProgressOverlayView::dimmingView()
{
    if (!m_dimmingView) {
        // The blur is the whole look: the layer itself adds no colour.
        m_dimmingView = new DimmingView(nullptr, Qt::transparent);
        m_dimmingView->setObjectName(QStringLiteral("progressOverlayDimming"));
        auto *blur = new BlurView(BlurView::Style::dark, m_dimmingView);
        // The layer comes over the whole screen at once: what it blurs is what the window
        // showed a moment ago, so nothing under it is painted again.
        blur->setTakesLastFrame(true);
        new ParentFill(blur);
        connect(blur, &BlurView::pictureChanged, this, [this, blur] { lendBackdrop(*blur); });
    }
    return m_dimmingView;
}

void ProgressOverlayView::lendBackdrop(const BlurView &blur)
{
    // Until the frosted picture is ready the layer shows nothing: what lies below, which
    // the sharp picture behind stands for.
    const QImage &backdrop = blur.picture().isNull() ? blur.pictureBehind() : blur.picture();
    ProgressOverlay *overlay = ProgressOverlay::current();
    if (!overlay || !m_dimmingView || !m_dimmingView->isVisible() || backdrop.isNull()) {
        return;
    }
    // The frosted picture stands for all the overlay covers only when it covers the window.
    QWidget *window = overlay->parentWidget();
    if (blur.window() != window->window() ||
        QRect(blur.mapTo(window, QPoint(0, 0)), blur.size()) != overlay->geometry()) {
        return;
    }
    overlay->setBackdrop(backdrop);
}

void ProgressOverlayView::attach(QWidget *host)
{
    DimmingView *layer = dimmingView();
    layer->setParent(host);
    layer->raise();
    layer->show();
}

void ProgressOverlayView::show(const QString &text)
{
    QWidget *window =
        m_dimmingView && m_dimmingView->parentWidget() ? m_dimmingView->window() : Window::keyWindow();
    if (!window) {
        return;
    }
    ProgressOverlay::Style &style = ProgressOverlay::style();
    style.backgroundColor = Qt::transparent;
    style.ringRadius = ringRadius;
    style.ringThickness = ringThickness;
    style.ringColor = AppColors::lightWhiteDarkWhite();
    style.textColor = AppColors::lightWhiteDarkWhite();
    ProgressOverlay::showStatus(window, text);
    if (m_dimmingView) {
        if (const auto *blur = m_dimmingView->findChild<BlurView *>(QString(), Qt::FindDirectChildrenOnly)) {
            lendBackdrop(*blur);
        }
    }
}

std::unique_ptr<ProgressOverlayView> ProgressOverlayView::showGenerating(QWidget *host)
{
    auto overlay = std::make_unique<ProgressOverlayView>();
    overlay->attach(host);
    overlay->show(localizedString(QStringLiteral("generate.loading.title")));
    return overlay;
}

void ProgressOverlayView::hide()
{
    ProgressOverlay::dismiss();
    // The look every other use of the progress overlay expects: its own defaults.
    const ProgressOverlay::Style plain;
    ProgressOverlay::Style &style = ProgressOverlay::style();
    style.backgroundColor = plain.backgroundColor;
    style.ringThickness = plain.ringThickness;
    style.ringRadius = plain.ringRadius;
    style.ringColor = plain.ringColor;
    style.textColor = plain.textColor;
    if (m_dimmingView) {
        // Hidden while still on the host, so the focus it took goes back there.
        m_dimmingView->hide();
        m_dimmingView->setParent(nullptr);
        m_dimmingView->deleteLater();
        m_dimmingView = nullptr;
    }
}
