/*
 * Keeps the named colours in one registry, created on first use, that every static NamedColors
 * call reads and writes; color() picks a name's dark or light value by the registry's appearance,
 * which starts dark.
 */
#include "NamedColors.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(colorsLog, "vesk.theme.colors")

namespace {

struct ColorPair
{
    QColor light;
    QColor dark;
};

struct Registry
{
    QHash<QString, ColorPair> colors;
    // Names already warned about, so a missing name is logged once however often it is asked for.
    QSet<QString> reportedMissing;
    NamedColors::Appearance appearance = NamedColors::Appearance::dark;
};

Registry &registry()
{
    static Registry registry;
    return registry;
}

} // namespace

void NamedColors::registerColor(const QString &name, const QColor &light, const QColor &dark)
{
    registry().colors.insert(name, {light, dark});
}

bool NamedColors::contains(const QString &name)
{
    return registry().colors.contains(name);
}

QColor NamedColors::color(const QString &name)
{
    Registry &colors = registry();
    const auto found = colors.colors.constFind(name);
    if (found == colors.colors.cend()) {
        if (!colors.reportedMissing.contains(name)) {
            colors.reportedMissing.insert(name);
            qCWarning(colorsLog) << "no colour is registered as" << name;
        }
        return missingColor;
    }
    // Any appearance other than dark gets the light value.
    return colors.appearance == Appearance::dark ? found->dark : found->light;
}

NamedColors::Appearance NamedColors::appearance()
{
    return registry().appearance;
}

void NamedColors::setAppearance(Appearance appearance)
{
    registry().appearance = appearance;
}
