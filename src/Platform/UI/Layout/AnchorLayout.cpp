/*
 * Lays out child widgets by anchors set per attribute, solving the children in the order they were
 * added, so a child can anchor only to siblings added before it. resolve() turns anchors into
 * frames for a given parent size, in left-to-right coordinates. setGeometry() mirrors those frames
 * for right-to-left. sizeHint() and heightForWidth() reuse resolve() with the parent's unknown
 * sides dropped, and collect how large the parent must be. placeViews() applies the frames,
 * blending from the previously shown ones while animateChanges() runs.
 */
#include "AnchorLayout.h"

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <cmath>
#include <functional>

Q_LOGGING_CATEGORY(anchorLayoutLog, "vesk.ui.anchorlayout")

namespace {

using Attribute = Anchor::Attribute;

// Anchors are kept in an array indexed by the attribute's enum value, from top at 0 through height
// at 7.
int slot(Attribute attribute)
{
    return static_cast<int>(attribute);
}

qreal valueOf(const QRectF &rect, Attribute attribute)
{
    switch (attribute) {
    case Attribute::top:
        return rect.top();
    case Attribute::bottom:
        // For QRectF, bottom is top + height and right is left + width, so a view anchored to a
        // sibling's bottom starts exactly where the sibling ends.
        return rect.bottom();
    case Attribute::leading:
        return rect.left();
    case Attribute::trailing:
        return rect.right();
    case Attribute::centerX:
        return rect.center().x();
    case Attribute::centerY:
        return rect.center().y();
    case Attribute::width:
        return rect.width();
    case Attribute::height:
        return rect.height();
    }
    return 0.0;
}

// These attributes depend on the parent's width (needsHeight below on its height); while that side
// is unknown, anchors to them are dropped.
bool needsWidth(Attribute attribute)
{
    return attribute == Attribute::trailing || attribute == Attribute::centerX ||
           attribute == Attribute::width;
}

bool needsHeight(Attribute attribute)
{
    return attribute == Attribute::bottom || attribute == Attribute::centerY ||
           attribute == Attribute::height;
}

// The anchored values of one axis of one view.
struct Axis
{
    std::optional<qreal> start;
    std::optional<qreal> end;
    std::optional<qreal> center;
    std::optional<qreal> length;
};

// Origin and length along one axis, by the rules in the header.
std::pair<qreal, qreal> solve(const Axis &axis, const std::function<qreal()> &natural)
{
    // Length comes from an explicit length, else from two anchored points, else from the natural
    // size; origin comes from start, else end, else centre. Example: start 10 and centre 40 give
    // length 60 and origin 10; end 100 alone, with a natural size of 30, gives origin 70.
    qreal length = 0.0;
    if (axis.length) {
        length = *axis.length;
    } else if (axis.start && axis.end) {
        length = *axis.end - *axis.start;
    } else if (axis.center && axis.start) {
        length = 2.0 * (*axis.center - *axis.start);
    } else if (axis.center && axis.end) {
        length = 2.0 * (*axis.end - *axis.center);
    } else {
        length = natural();
    }
    // An end anchored before the start would give a negative length, which is clamped to zero.
    length = std::max(length, 0.0);
    const qreal origin = axis.start    ? *axis.start
                         : axis.end    ? *axis.end - length
                         : axis.center ? *axis.center - length / 2.0
                                       : 0.0;
    return {origin, length};
}

QSize sizeHintOf(const QLayoutItem &item)
{
    // A hidden widget's item reports no size; the widget itself still knows it.
    const QSize hint = item.widget() ? item.widget()->sizeHint() : item.sizeHint();
    // expandedTo turns an invalid hint of −1 into zero.
    return hint.expandedTo(QSize(0, 0));
}

bool hasHeightForWidthOf(const QLayoutItem &item)
{
    // Like sizeHintOf, this asks the widget itself when there is one.
    return item.widget() ? item.widget()->hasHeightForWidth() : item.hasHeightForWidth();
}

// Whole pixels, edge by edge, so neighbours that share an edge keep sharing it.
QRect rounded(const QRectF &frame)
{
    // Each edge is rounded rather than the origin and the size. Frames 0–10.4 and 10.4–20.8 become
    // 0–10 and 10–21 and still touch; rounding widths instead would end the second frame at 20.
    const QPoint topLeft(qRound(frame.left()), qRound(frame.top()));
    const QPoint bottomRight(qRound(frame.right()), qRound(frame.bottom()));
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QRectF interpolated(const QRectF &from, const QRectF &to, qreal progress)
{
    // A linear blend of x, y, width and height: progress 0 gives `from`, 1 gives `to`.
    const auto between = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    return {between(from.x(), to.x()), between(from.y(), to.y()), between(from.width(), to.width()),
            between(from.height(), to.height())};
}

} // namespace

AnchorLayout::Pin::Pin(AnchorLayout *layout, QWidget *view)
    : m_layout(layout)
    , m_view(view)
{}

AnchorLayout::Pin &AnchorLayout::Pin::set(Anchor::Attribute attribute, const Anchor &anchor)
{
    // Refused with a warning: an anchor to a view added after this one, to a view not in the
    // layout, or to a view that is gone. resolve() solves views in order and would not yet know
    // such a view's frame.
    if (anchor.source() == Anchor::Source::view && !m_layout->isLaidOutBefore(anchor.view(), m_view)) {
        qCWarning(anchorLayoutLog) << m_view << "cannot anchor to" << anchor.view()
                                   << "which is not laid out before it; the anchor is left out";
        return *this;
    }
    // This replaces only this attribute's anchor; setting the same attribute twice keeps the last
    // one.
    m_layout->entryOf(m_view)->anchors[slot(attribute)] = anchor;
    m_layout->invalidate();
    return *this;
}

AnchorLayout::AnchorLayout(QWidget *parent)
    : QLayout(parent)
{
    // No margins, so parent and safe-area anchors measure from the widget's own edges.
    setContentsMargins(0, 0, 0, 0);
}

AnchorLayout::~AnchorLayout() = default;

AnchorLayout::Pin AnchorLayout::pin(QWidget *view)
{
    // Pinning again clears all earlier anchors of the view. A view not yet in the layout is added,
    // which puts it last in the solving order.
    Entry *entry = entryOf(view);
    if (!entry) {
        addWidget(view);
        entry = entryOf(view);
    }
    entry->anchors = {};
    invalidate();
    return Pin(this, view);
}

void AnchorLayout::setSafeAreaInsets(const QMargins &insets)
{
    m_safeAreaInsets = insets;
    invalidate();
}

void AnchorLayout::setSafeAreaSource(std::function<QMargins()> source)
{
    m_safeAreaSource = std::move(source);
    invalidate();
}

AnchorLayout::Entry *AnchorLayout::entryOf(const QWidget *view)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [view](const Entry &entry) { return entry.item->widget() == view; });
    return found == m_entries.end() ? nullptr : &*found;
}

bool AnchorLayout::isLaidOutBefore(const QWidget *sibling, const QWidget *view) const
{
    // Walks the entries in order and returns false on meeting `view` first, or on never meeting
    // the sibling.
    for (const Entry &entry : m_entries) {
        if (entry.item->widget() == view) {
            return false;
        }
        if (sibling && entry.item->widget() == sibling) {
            return true;
        }
    }
    return false;
}

Qt::LayoutDirection AnchorLayout::direction() const
{
    return parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
}

std::vector<QRectF> AnchorLayout::resolve(const QSizeF &parent, Unknown unknown, QSizeF *fitting) const
{
    // Frames are solved as if left to right, and setGeometry() mirrors x afterwards. So the safe
    // area's left here is the leading inset, which is the right inset when mirrored.
    const bool mirrored = direction() == Qt::RightToLeft;
    const QRectF parentRect(QPointF(0.0, 0.0), parent);
    const QMargins insets = safeAreaInsets();
    const QRectF safeRect(mirrored ? insets.right() : insets.left(), insets.top(),
                          parent.width() - insets.left() - insets.right(),
                          parent.height() - insets.top() - insets.bottom());
    // Used only by pushedOut, to turn a safe-area trailing anchor into a parent width.
    const qreal safeTrailingInset = mirrored ? insets.left() : insets.right();

    std::vector<QRectF> frames;
    frames.reserve(m_entries.size());
    // Maps each widget already solved to its index in `frames`, so view anchors read only siblings
    // that are solved.
    QHash<const QWidget *, qsizetype> resolved;

    // Evaluates one anchor to a coordinate. It gives nothing when the anchor is unset, depends on
    // an unknown parent side, or names a sibling with no solved frame; that anchor then counts as
    // absent in solve().
    const auto value = [&](const std::optional<Anchor> &anchor) -> std::optional<qreal> {
        if (!anchor) {
            return std::nullopt;
        }
        const Attribute attribute = anchor->attribute();
        qreal base = 0.0;
        switch (anchor->source()) {
        case Anchor::Source::constant:
            break;
        case Anchor::Source::parent:
        case Anchor::Source::safeArea:
            if ((unknown.width && needsWidth(attribute)) || (unknown.height && needsHeight(attribute))) {
                return std::nullopt;
            }
            base = valueOf(anchor->source() == Anchor::Source::parent ? parentRect : safeRect, attribute);
            break;
        case Anchor::Source::view: {
            const auto found = resolved.constFind(anchor->view());
            if (found == resolved.cend()) {
                return std::nullopt;
            }
            base = valueOf(frames[*found], attribute);
            break;
        }
        }
        // Example: in a 300-wide parent, Anchor::parent().width * 0.5 + 8 has multiplier 0.5 and
        // constant 8, giving 158.
        return base * anchor->multiplier() + anchor->constant();
    };

    // How big the parent must be for a view whose far edge is anchored to the parent's
    // (or safe area's) far edge, that anchor having been left out as unknown.
    const auto pushedOut = [&](const std::optional<Anchor> &anchor, Attribute farEdge, qreal viewEdge,
                               qreal safeInset) -> qreal {
        // Only a far-edge anchor to the parent or safe area with a nonzero multiplier pushes the
        // parent out. It solves viewEdge = parentEdge × m + c for parentEdge. A view whose bottom
        // is at 120 with bottom - 16 needs a parent of 136; with a safe-area bottom and a bottom
        // inset of 34, it needs 170.
        if (!anchor || anchor->attribute() != farEdge || anchor->multiplier() == 0.0 ||
            (anchor->source() != Anchor::Source::parent && anchor->source() != Anchor::Source::safeArea)) {
            return 0.0;
        }
        const qreal edge = (viewEdge - anchor->constant()) / anchor->multiplier();
        return anchor->source() == Anchor::Source::safeArea ? edge + safeInset : edge;
    };

    for (const Entry &entry : m_entries) {
        const auto &anchors = entry.anchors;
        const QLayoutItem &item = *entry.item;
        const auto anchor = [&anchors](Attribute attribute) -> const std::optional<Anchor> & {
            return anchors[slot(attribute)];
        };

        // Width is solved first so that heightForWidth can use it; an axis without enough anchors
        // falls back on the size hint.
        const auto [x, width] = solve({value(anchor(Attribute::leading)), value(anchor(Attribute::trailing)),
                                       value(anchor(Attribute::centerX)), value(anchor(Attribute::width))},
                                      [&item] { return qreal(sizeHintOf(item).width()); });
        const auto [y, height] =
            solve({value(anchor(Attribute::top)), value(anchor(Attribute::bottom)),
                   value(anchor(Attribute::centerY)), value(anchor(Attribute::height))},
                  [&item, width = width] {
                      // Uses the height for the solved width, rounded to whole points, when the
                      // item supports it; a negative answer falls back on the size hint.
                      const int forWidth = hasHeightForWidthOf(item)
                                               ? (item.widget() ? item.widget()->heightForWidth(qRound(width))
                                                                : item.heightForWidth(qRound(width)))
                                               : -1;
                      return qreal(forWidth >= 0 ? forWidth : sizeHintOf(item).height());
                  });
        const QRectF frame(x, y, width, height);
        // Only widgets can be anchored to. Other items still get a frame, keeping `frames` aligned
        // with m_entries.
        if (item.widget()) {
            resolved.insert(item.widget(), qsizetype(frames.size()));
        }
        frames.push_back(frame);

        // Grows `fitting` to each frame's far edges or, for a far-edge anchor dropped as unknown,
        // to the parent size that anchor would need. The largest reach over all entries wins.
        if (fitting) {
            const qreal neededWidth = std::max(
                frame.right(), unknown.width ? pushedOut(anchor(Attribute::trailing), Attribute::trailing,
                                                         frame.right(), safeTrailingInset)
                                             : 0.0);
            const qreal neededHeight = std::max(
                frame.bottom(), unknown.height ? pushedOut(anchor(Attribute::bottom), Attribute::bottom,
                                                           frame.bottom(), insets.bottom())
                                               : 0.0);
            *fitting = fitting->expandedTo(QSizeF(neededWidth, neededHeight));
        }
    }
    return frames;
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const bool mirrored = direction() == Qt::RightToLeft;
    // Solved at the layout's own size with no side unknown. x is then mirrored for right-to-left:
    // a frame at 10–60 in a 300-wide rect moves to 240–290.
    const std::vector<QRectF> frames = resolve(rect.size(), {}, nullptr);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const QRectF &frame = frames[i];
        const qreal x = mirrored ? rect.width() - frame.right() : frame.left();
        // Targets stay unrounded, so a running transition blends exact frames.
        m_entries[i].target =
            QRectF(rect.left() + x, rect.top() + frame.top(), frame.width(), frame.height());
    }
    placeViews();
}

void AnchorLayout::placeViews()
{
    for (Entry &entry : m_entries) {
        // An entry added since the last setGeometry() has no target yet and is left where it is.
        if (!entry.target) {
            continue;
        }
        QRectF frame = *entry.target;
        // During a transition, each view moves from the frame it showed when animateChanges()
        // began; an entry with no such frame goes straight to its target.
        if (m_transitionProgress && entry.from) {
            frame = interpolated(*entry.from, frame, *m_transitionProgress);
        }
        // Records the unrounded frame on show, which becomes the start of any later transition.
        entry.shown = frame;
        if (QWidget *view = entry.item->widget()) {
            view->setGeometry(rounded(frame));
        } else {
            entry.item->setGeometry(rounded(frame));
        }
    }
}

int AnchorLayout::animateChanges(const Animator::Spec &timing, Animator::Completion completion)
{
    // Captures where every view is now, then lays out the new anchors at once so that targets
    // exist before the first step. Progress starts at 0, so nothing jumps.
    for (Entry &entry : m_entries) {
        entry.from = entry.shown;
    }
    // Each call takes a new turn. Steps and completions of an earlier animation then see a stale
    // turn and leave the views alone, though that animation's own completion callback still runs.
    const int turn = ++m_transitionTurn;
    m_transitionProgress = 0.0;
    invalidate();
    activate();
    return Animator::shared().animate(
        timing, this,
        [this, turn](qreal progress) {
            if (turn == m_transitionTurn) {
                m_transitionProgress = progress;
                placeViews();
            }
        },
        [this, turn, completion = std::move(completion)](bool finished) {
            if (turn == m_transitionTurn) {
                // At the end the views settle exactly on their targets, whether the animation
                // finished or was cut short.
                m_transitionProgress.reset();
                placeViews();
            }
            if (completion) {
                completion(finished);
            }
        });
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    Entry entry;
    // The entry owns the item; takeAt() hands ownership back to the caller.
    entry.item.reset(item);
    m_entries.push_back(std::move(entry));
    invalidate();
}

int AnchorLayout::count() const
{
    return int(m_entries.size());
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)].item.get() : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem *item = m_entries[size_t(index)].item.release();
    // Later entries move up one place. Anchors to the removed widget no longer resolve and are
    // left out.
    m_entries.erase(m_entries.begin() + index);
    invalidate();
    return item;
}

QSize AnchorLayout::sizeHint() const
{
    QSizeF fitting;
    // With both parent sides unknown, parent anchors to far edges, centres and sizes drop out, and
    // `fitting` collects the smallest parent that holds every frame.
    resolve(QSizeF(0.0, 0.0), {true, true}, &fitting);
    const int width = int(std::ceil(fitting.width()));
    // When any child has height-for-width, the height is recomputed for the fitted width.
    return {width, hasHeightForWidth() ? heightForWidth(width) : int(std::ceil(fitting.height()))};
}

bool AnchorLayout::hasHeightForWidth() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry &entry) { return hasHeightForWidthOf(*entry.item); });
}

int AnchorLayout::heightForWidth(int width) const
{
    QSizeF fitting;
    // Width is known and height unknown; ceil keeps a fractional reach from being cut off.
    resolve(QSizeF(width, 0.0), {false, true}, &fitting);
    return int(std::ceil(fitting.height()));
}
