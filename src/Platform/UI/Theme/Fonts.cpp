#include "Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(fontsLog, "vesk.theme.fonts")

namespace {

struct Face
{
    QLatin1StringView name;
    QLatin1StringView file;
    QFont::Weight weight;
};

// The app's names and the Inter weight that stands in for each.
constexpr Face faces[] = {
    {QLatin1StringView("ApercuPro-Regular"), QLatin1StringView("Inter-Regular.otf"), QFont::Normal},
    {QLatin1StringView("ApercuPro-Medium"), QLatin1StringView("Inter-Medium.otf"), QFont::Medium},
    {QLatin1StringView("ApercuPro-Bold"), QLatin1StringView("Inter-Bold.otf"), QFont::Bold},
    {QLatin1StringView("ApercuPro-Light"), QLatin1StringView("Inter-Light.otf"), QFont::Light},
};

// Inter has no Arabic letters; these carry Arabic texts in the regular and bold weights
// (lighter and heavier weights are synthesised from them).
constexpr QLatin1StringView arabicFiles[] = {QLatin1StringView("NotoSansArabic-Regular.ttf"),
                                             QLatin1StringView("NotoSansArabic-Bold.ttf")};

struct Loaded
{
    QHash<QString, QString> familyOfName;
    QString arabicFamily;
    // Files already given to the font database, with their families: a second load
    // does not register them again.
    QHash<QString, QString> familyOfFile;
    QSet<QString> reportedNames;
};

Loaded &loaded()
{
    static Loaded fonts;
    return fonts;
}

// The family of the face in `file`, found in the first directory that has it; empty
// when none has it or the file is no font.
QString registerFace(const QStringList &directories, QLatin1StringView file)
{
    Loaded &fonts = loaded();
    for (const QString &directory : directories) {
        const QString path = QDir(directory).filePath(file);
        if (const auto known = fonts.familyOfFile.constFind(path); known != fonts.familyOfFile.cend()) {
            return *known;
        }
        if (!QFileInfo::exists(path)) {
            continue;
        }
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        if (families.isEmpty()) {
            qCWarning(fontsLog) << "not a font file:" << path;
            return {};
        }
        fonts.familyOfFile.insert(path, families.first());
        return families.first();
    }
    qCWarning(fontsLog) << "font file" << file << "is in none of" << directories;
    return {};
}

} // namespace

QStringList Fonts::defaultDirectories()
{
    return {QStringLiteral("/usr/share/fonts/opentype/inter"),
            QStringLiteral("/usr/share/fonts/truetype/noto")};
}

bool Fonts::load(const QStringList &directories)
{
    Loaded &fonts = loaded();
    fonts.familyOfName.clear();
    fonts.arabicFamily.clear();
    fonts.reportedNames.clear();
    bool complete = true;
    for (const Face &face : faces) {
        const QString family = registerFace(directories, face.file);
        complete = complete && !family.isEmpty();
        if (!family.isEmpty()) {
            fonts.familyOfName.insert(face.name, family);
        }
    }
    for (const QLatin1StringView file : arabicFiles) {
        const QString family = registerFace(directories, file);
        complete = complete && !family.isEmpty();
        if (fonts.arabicFamily.isEmpty()) {
            fonts.arabicFamily = family;
        }
    }
    QGuiApplication::setFont(systemFont(defaultSystemFontSize));
    return complete;
}

QFont Fonts::font(const QString &name, qreal size)
{
    Loaded &fonts = loaded();
    QFont font;
    // The window maps a point to a pixel.
    font.setPixelSize(qMax(1, qRound(size)));
    const QString family = fonts.familyOfName.value(name);
    if (family.isEmpty()) {
        if (!fonts.reportedNames.contains(name)) {
            fonts.reportedNames.insert(name);
            qCWarning(fontsLog) << "no font is loaded for" << name << "- using the default font";
        }
        return font;
    }
    QStringList families{family};
    if (!fonts.arabicFamily.isEmpty()) {
        families.append(fonts.arabicFamily);
    }
    font.setFamilies(families);
    const auto face = std::find_if(std::begin(faces), std::end(faces),
                                   [&name](const Face &candidate) { return candidate.name == name; });
    font.setWeight(face->weight);
    return font;
}

QFont Fonts::systemFont(qreal size, QFont::Weight weight)
{
    QFont font = Fonts::font(QStringLiteral("ApercuPro-Regular"), size);
    font.setWeight(weight);
    return font;
}
