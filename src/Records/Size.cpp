/*
 * Maps each canvas size case to its pixel width, height and case name through a table indexed by
 * the enum, and finds a case back from pixel dimensions.
 */
#include "Size.h"

#include "Localization/Localization.h"

#include <array>

namespace {

struct SizeInfo
{
    const char16_t *caseName;
    qint64 width;
    qint64 height;
};

// By case.
constexpr std::array<SizeInfo, Size::size16_9 + 1> sizes = {{
    {u"size9_16", 768, 1344},
    {u"size1_1", 1024, 1024},
    {u"size4_5", 896, 1152},
    {u"size5_4", 1152, 896},
    {u"size3_2", 1216, 832},
    {u"size2_3", 832, 1216},
    {u"size16_9", 1344, 768},
}};

} // namespace

// Scans the cases in allCases order: 1024x1024 finds size1_1, while an unknown pair such as
// 1000x1000 keeps the size9_16 default.
Size::Size(qint64 width, qint64 height)
    : m_value(size9_16)
{
    for (const Size size : allCases()) {
        if (size.width() == width && size.height() == height) {
            m_value = size.m_value;
            return;
        }
    }
}

const QList<Size> &Size::allCases()
{
    static const QList<Size> cases = {size9_16, size1_1, size4_5, size5_4, size3_2, size2_3, size16_9};
    return cases;
}

qint64 Size::width() const
{
    return sizes.at(m_value).width;
}

qint64 Size::height() const
{
    return sizes.at(m_value).height;
}

QString Size::caseName() const
{
    return QString::fromUtf16(sizes.at(m_value).caseName);
}

// Built from the localized case name and its ".abbreviation" key, the case name itself, the
// size-selected event and the case name as the "Size" analytics value.
ExpandableCategoryInput Size::categoryInput() const
{
    return {localizedString(caseName()),
            localizedString(caseName() + QStringLiteral(".abbreviation")),
            caseName(),
            std::nullopt,
            Event::canvasSizeSelected,
            {{QStringLiteral("Size"), caseName()}}};
}
