#pragma once

#include "ExpandableCategoryInput.h"

#include <QList>
#include <QString>

// One of the seven canvas sizes a generation can ask for, in pixels. The pixel
// sizes are what the backend accepts, not exact forms of the ratios in the names.
class Size
{
public:
    enum Case
    {
        size9_16,
        size1_1,
        size4_5,
        size5_4,
        size3_2,
        size2_3,
        size16_9,
    };

    Size(Case value)
        : m_value(value)
    {}
    // The first size with exactly this width and height; size9_16 when none has them.
    Size(qint64 width, qint64 height);

    static const QList<Size> &allCases();

    Case value() const { return m_value; }
    qint64 width() const;
    qint64 height() const;
    // "size9_16": the picture's name, the analytics value and the localization key.
    QString caseName() const;
    // The canvas-size picker's item, made anew at each call.
    ExpandableCategoryInput categoryInput() const;

    friend bool operator==(Size, Size) = default;

private:
    Case m_value;
};

inline size_t qHash(Size size, size_t seed = 0)
{
    return qHash(static_cast<int>(size.value()), seed);
}
