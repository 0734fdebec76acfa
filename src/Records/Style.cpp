/*
 * Maps each style case to its case name and backend identifier through a table indexed by the
 * enum, finds a case back from an identifier, and builds the style picker's item. A custom style
 * carries its own name and picture, which only customStyle fills in.
 */
#include "Style.h"

#include "Localization/Localization.h"

#include <array>

namespace {

struct StyleInfo
{
    const char16_t *caseName;
    const char16_t *identifier; // nullptr: none
};

// By case.
constexpr std::array<StyleInfo, Style::pixelArt + 1> styles = {{
    {u"custom", nullptr},
    {u"noStyle", nullptr},
    {u"threeDModel", u"3d-model"},
    {u"analogFilm", u"analog-film"},
    {u"anime", u"anime"},
    {u"cinematic", u"cinematic"},
    {u"comicBook", u"comic-book"},
    {u"digitalArt", u"digital-art"},
    {u"enhance", u"enhance"},
    {u"fantasyArt", u"fantasy-art"},
    {u"isometric", u"isometric"},
    {u"lineArt", u"line-art"},
    {u"lowPoly", u"low-poly"},
    {u"modelingCompound", u"modeling-compound"},
    {u"neonPunk", u"neon-punk"},
    {u"origami", u"origami"},
    {u"photographic", u"photographic"},
    {u"pixelArt", u"pixel-art"},
}};

} // namespace

Style::Style(Case value)
    : m_value(value)
{}

// Only selectable styles are searched, so "3d-model" gives threeDModel, while an unknown
// identifier falls back to noStyle and custom is never found.
Style::Style(const QString &identifier)
    : m_value(noStyle)
{
    for (const Style &style : selectableStyles()) {
        if (style.identifier() == identifier) {
            m_value = style.m_value;
            return;
        }
    }
}

Style Style::customStyle(const QString &name, const std::optional<QString> &imageName,
                         const std::optional<QUrl> &imageUrl)
{
    // The name and pictures are set only here; Style(Case) leaves them default.
    Style style(custom);
    style.m_name = name;
    style.m_imageName = imageName;
    style.m_imageUrl = imageUrl;
    return style;
}

const QList<Style> &Style::selectableStyles()
{
    // Custom is left out, so identifier lookups can never return it.
    static const QList<Style> selectable = {
        noStyle,   cinematic, digitalArt, anime,     photographic, fantasyArt,       analogFilm, threeDModel,
        comicBook, pixelArt,  neonPunk,   isometric, lineArt,      modelingCompound, lowPoly,    origami,
    };
    return selectable;
}

QString Style::caseName() const
{
    return QString::fromUtf16(styles.at(m_value).caseName);
}

std::optional<QString> Style::identifier() const
{
    const char16_t *identifier = styles.at(m_value).identifier;
    if (identifier == nullptr) {
        return std::nullopt;
    }
    return QString::fromUtf16(identifier);
}

CategoryInput Style::categoryInput() const
{
    // Styles without an identifier, noStyle and custom, report "No Style" to analytics.
    const AnalyticsParameters properties{
        {QStringLiteral("Style"), identifier().value_or(QStringLiteral("No Style"))}};
    if (m_value == custom) {
        // A custom item shows its own name and falls back to the "noStyle" picture when it has no
        // image name.
        return {m_name, m_imageName.value_or(QStringLiteral("noStyle")), m_imageUrl, Event::styleSelected,
                properties};
    }
    return {localizedString(QStringLiteral("style.") + caseName()), caseName(), std::nullopt,
            Event::styleSelected, properties};
}
