#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class BlurView;
class DimmingView;
class QWidget;

// The loading overlay shown while a backend request runs: a dark frosted layer over a
// host view that takes every touch, with the app's one progress overlay (ring and
// status text) above it. An overlay object serves one showing:
//
//     m_overlay = std::make_unique<ProgressOverlayView>();
//     m_overlay->attach(tabBarView);
//     m_overlay->show(localizedString(u"generate.loading.title"_s));
//     ...
//     m_overlay->hide();
//
// The progress overlay is shared by the whole app: hide() on any overlay object
// dismisses it, and its look is set here for each showing and put back afterwards.
// While the layer covers the whole window, the progress overlay paints the layer's
// frosted picture itself, so the window under it is not painted again while it waits.
class ProgressOverlayView : public QObject
{
    Q_OBJECT

public:
    // Ring and status text while a request runs.
    static constexpr int ringRadius = 30;
    static constexpr int ringThickness = 4;

    explicit ProgressOverlayView(QObject *parent = nullptr);
    ~ProgressOverlayView() override;

    // The layer that covers the host, made on first use: a dark blur in a view that
    // swallows clicks, scrolls and keys. It belongs to the host once attached, so it
    // stays there when this object goes away without hide().
    DimmingView *dimmingView();
    // Lays dimmingView() over the whole of `host`, above its other children.
    void attach(QWidget *host);

    // The localized "loading.defaultText", for owners without a status of their own.
    const QString &loadingLabelText() const { return m_loadingLabelText; }

    // Shows the progress overlay in the window of the host (the key window before
    // attach()) with `text` below a white ring on a clear box.
    void show(const QString &text);
    // A new overlay over the whole of `host` with the generation's status text, as both
    // generation roads show it.
    static std::unique_ptr<ProgressOverlayView> showGenerating(QWidget *host);

    // Dismisses the progress overlay, gives it back its plain look (white box, black
    // ring and text, radius 18, thickness 2) and takes this object's layer off its host.
    void hide();

private:
    void lendBackdrop(const BlurView &blur);

    QPointer<DimmingView> m_dimmingView;
    QString m_loadingLabelText;
};
