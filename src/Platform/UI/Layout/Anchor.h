#pragma once

#include <QPointer>
#include <QWidget>

// The right-hand side of one layout equation: an attribute of the parent, of the
// parent's safe area or of a sibling, times a multiplier, plus a constant.
//
//     Anchor::of(title).bottom + 4        4 points below the title
//     Anchor::safeArea().bottom - 48      48 points above the safe area's bottom
//     Anchor::parent().width * 0.5        half the parent's width
//
// Leading and trailing are the left and right edges in a left-to-right layout and the
// right and left ones in a right-to-left layout.
class Anchor
{
public:
    enum class Attribute
    {
        top,
        bottom,
        leading,
        trailing,
        centerX,
        centerY,
        width,
        height
    };

    enum class Source
    {
        constant,
        parent,
        safeArea,
        view
    };

    // The eight anchors of one source.
    struct Attributes;

    static Attributes parent();
    static Attributes safeArea();
    static Attributes of(const QWidget *view);
    static Anchor constant(qreal value)
    {
        return Anchor(Source::constant, nullptr, Attribute::top, 0.0, value);
    }

    friend Anchor operator+(Anchor anchor, qreal constant)
    {
        anchor.m_constant += constant;
        return anchor;
    }
    friend Anchor operator-(Anchor anchor, qreal constant) { return anchor + -constant; }
    // Scales the whole side: (a + c) * m is a * m + c * m.
    friend Anchor operator*(Anchor anchor, qreal multiplier)
    {
        anchor.m_multiplier *= multiplier;
        anchor.m_constant *= multiplier;
        return anchor;
    }

    Source source() const { return m_source; }
    // The sibling of a view anchor; nullptr once that view is gone.
    const QWidget *view() const { return m_view; }
    Attribute attribute() const { return m_attribute; }
    qreal multiplier() const { return m_multiplier; }
    qreal constant() const { return m_constant; }

private:
    Anchor(Source source, const QWidget *view, Attribute attribute, qreal multiplier, qreal constant)
        : m_source(source)
        , m_view(view)
        , m_attribute(attribute)
        , m_multiplier(multiplier)
        , m_constant(constant)
    {}

    static Attributes attributesOf(Source source, const QWidget *view);

    Source m_source;
    QPointer<const QWidget> m_view;
    Attribute m_attribute;
    qreal m_multiplier;
    qreal m_constant;
};

struct Anchor::Attributes
{
    Anchor top, bottom, leading, trailing, centerX, centerY, width, height;
};

inline Anchor::Attributes Anchor::attributesOf(Source source, const QWidget *view)
{
    const auto anchor = [source, view](Attribute attribute) {
        return Anchor(source, view, attribute, 1.0, 0.0);
    };
    return {anchor(Attribute::top),      anchor(Attribute::bottom),  anchor(Attribute::leading),
            anchor(Attribute::trailing), anchor(Attribute::centerX), anchor(Attribute::centerY),
            anchor(Attribute::width),    anchor(Attribute::height)};
}

inline Anchor::Attributes Anchor::parent()
{
    return attributesOf(Source::parent, nullptr);
}

inline Anchor::Attributes Anchor::safeArea()
{
    return attributesOf(Source::safeArea, nullptr);
}

inline Anchor::Attributes Anchor::of(const QWidget *view)
{
    return attributesOf(Source::view, view);
}
