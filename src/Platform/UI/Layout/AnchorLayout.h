#pragma once

#include "Anchor.h"
#include "Platform/UI/Animation/Animator.h"

#include <QLayout>
#include <QMargins>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// Places its views by anchors, our stand-in for a constraint layout:
//
//     layout->pin(button)
//         .leading(Anchor::parent().leading + 24)
//         .trailing(Anchor::parent().trailing - 24)
//         .bottom(Anchor::safeArea().bottom - 16)
//         .height(55);
//
// How a view's frame follows from its anchors, for each axis on its own (horizontal
// first, so a height may come from the resolved width):
// - Size: the width or height anchor; else the distance between the two edges; else
//   twice the distance between the centre and an edge; else the view's size hint (a
//   view whose height depends on its width, like a wrapping label, gets the height for
//   its width).
// - Position: the top or leading edge when anchored; else the far edge; else the
//   centre; else the parent's top or leading edge. So with all three anchored the near
//   edge and the size win and the far edge is left out.
// - A view may anchor to siblings laid out before it (added or first pinned earlier):
//   views are resolved in that order, and an anchor to any other view is refused with a
//   warning when it is set and left out when its sibling is gone.
// - Horizontal positions run from the leading edge, so a right-to-left layout is the
//   exact mirror image of the left-to-right one, centre offsets included.
// - The parent is the layout's rectangle; the safe area is that rectangle less the
//   safe-area insets the layout is given. The layout's own contents margins are unused.
// - Frames are resolved again at every resize and whenever anchors change. Views are
//   placed even while hidden, so siblings can anchor to them.
//
// The layout's size hint is the smallest size that holds every view where its anchors
// put it, a view anchored to the parent's bottom or trailing edge pushing that edge out;
// this is how a card gets its height from its contents.
class AnchorLayout : public QLayout
{
    Q_OBJECT

public:
    // Sets the anchors of one view; each call sets (or replaces) one anchor.
    class Pin
    {
    public:
        Pin &top(const Anchor &anchor) { return set(Anchor::Attribute::top, anchor); }
        Pin &bottom(const Anchor &anchor) { return set(Anchor::Attribute::bottom, anchor); }
        Pin &leading(const Anchor &anchor) { return set(Anchor::Attribute::leading, anchor); }
        Pin &trailing(const Anchor &anchor) { return set(Anchor::Attribute::trailing, anchor); }
        Pin &centerX(const Anchor &anchor) { return set(Anchor::Attribute::centerX, anchor); }
        Pin &centerY(const Anchor &anchor) { return set(Anchor::Attribute::centerY, anchor); }
        Pin &width(const Anchor &anchor) { return set(Anchor::Attribute::width, anchor); }
        Pin &width(qreal points) { return width(Anchor::constant(points)); }
        Pin &height(const Anchor &anchor) { return set(Anchor::Attribute::height, anchor); }
        Pin &height(qreal points) { return height(Anchor::constant(points)); }

    private:
        friend class AnchorLayout;
        Pin(AnchorLayout *layout, QWidget *view);
        Pin &set(Anchor::Attribute attribute, const Anchor &anchor);

        AnchorLayout *m_layout;
        QWidget *m_view;
    };

    explicit AnchorLayout(QWidget *parent = nullptr);
    ~AnchorLayout() override;

    // Adds `view` when it is not laid out here yet, drops all anchors it had (this is
    // how a view swaps its constraints) and returns the Pin that sets new ones.
    Pin pin(QWidget *view);

    QMargins safeAreaInsets() const { return m_safeAreaSource ? m_safeAreaSource() : m_safeAreaInsets; }
    void setSafeAreaInsets(const QMargins &insets);
    // Reads the safe area anew at each layout pass, as a screen's view has it wherever
    // it sits in the window: `screen.safeAreaInsets()`, say. It replaces fixed insets.
    void setSafeAreaSource(std::function<QMargins()> source);

    // Lays out now, moving each view from where it is shown to its new frame with the
    // given timing (springs overshoot). Resizes during the animation retarget it; a newer
    // call takes over from the current positions. completion runs while the layout lives.
    int animateChanges(const Animator::Spec &timing, Animator::Completion completion = {});

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    static constexpr int attributeCount = 8;

    struct Entry
    {
        std::unique_ptr<QLayoutItem> item;
        std::array<std::optional<Anchor>, attributeCount> anchors;
        std::optional<QRectF> target; // where the anchors put it
        std::optional<QRectF> shown;  // where it was last placed
        std::optional<QRectF> from;   // where an animated change started
    };

    // The parent dimensions that are being fitted rather than known.
    struct Unknown
    {
        bool width = false;
        bool height = false;
    };

    Entry *entryOf(const QWidget *view);
    bool isLaidOutBefore(const QWidget *sibling, const QWidget *view) const;
    Qt::LayoutDirection direction() const;
    // Every view's frame, x running from the leading edge. With unknown dimensions,
    // anchors that need them are left out and `fitting` grows to hold every view.
    std::vector<QRectF> resolve(const QSizeF &parent, Unknown unknown, QSizeF *fitting) const;
    void placeViews();

    std::vector<Entry> m_entries;
    QMargins m_safeAreaInsets;
    std::function<QMargins()> m_safeAreaSource;
    std::optional<qreal> m_transitionProgress;
    int m_transitionTurn = 0;
};
