#include "Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QtEndian>
#include <algorithm>

Q_LOGGING_CATEGORY(fontsLog, "vesk.theme.fonts")

namespace {

// Inter has no Arabic letters; Noto Sans Arabic carries Arabic texts. It comes in two
// weights only, and its regular strokes are visibly thinner than Inter Medium's, so the
// medium name takes its bold face: Arabic then reads as heavy and as large as the Latin
// text beside it.
enum class ArabicFace
{
    regular,
    bold
};

struct Face
{
    QLatin1StringView name;
    QLatin1StringView file;
    QFont::Weight weight;
    ArabicFace arabic;
};

// The app's names and the Inter weight that stands in for each.
constexpr Face faces[] = {
    {QLatin1StringView("ApercuPro-Regular"), QLatin1StringView("Inter-Regular.otf"), QFont::Normal,
     ArabicFace::regular},
    {QLatin1StringView("ApercuPro-Medium"), QLatin1StringView("Inter-Medium.otf"), QFont::Medium,
     ArabicFace::bold},
    {QLatin1StringView("ApercuPro-Bold"), QLatin1StringView("Inter-Bold.otf"), QFont::Bold, ArabicFace::bold},
    {QLatin1StringView("ApercuPro-Light"), QLatin1StringView("Inter-Light.otf"), QFont::Light,
     ArabicFace::regular},
};

constexpr QLatin1StringView arabicRegularFile("NotoSansArabic-Regular.ttf");
constexpr QLatin1StringView arabicBoldFile("NotoSansArabic-Bold.ttf");
// The bold face is registered under a family of its own, so each name picks its Arabic
// face by family rather than by a weight the font database would round to the nearer
// face. The name has the original's length: the font's name table is patched in place.
constexpr QLatin1StringView arabicFamilyName("Noto Sans Arabic");
constexpr QLatin1StringView arabicBoldFamilyName("Vesk Arabic Bold");
static_assert(arabicFamilyName.size() == arabicBoldFamilyName.size());

struct Loaded
{
    QHash<QString, QString> familyOfName;
    QHash<QString, QString> arabicFamilyOfName;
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

// `data` with every spelling of `from` in its name table (Latin-1 or UTF-16 big-endian)
// replaced by `to`, of the same length.
QByteArray renamedFamily(QByteArray data, QLatin1StringView from, QLatin1StringView to)
{
    const auto readU16 = [&data](qsizetype at) {
        return at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : quint16(0);
    };
    const auto readU32 = [&data](qsizetype at) {
        return at + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + at) : quint32(0);
    };
    const auto utf16 = [](QLatin1StringView text) {
        QByteArray bytes;
        for (const char c : text) {
            bytes.append('\0').append(c);
        }
        return bytes;
    };
    const quint16 tables = readU16(4);
    for (quint16 index = 0; index < tables; ++index) {
        const qsizetype record = 12 + 16 * qsizetype(index);
        if (data.mid(record, 4) != "name") {
            continue;
        }
        const qsizetype start = readU32(record + 8);
        const qsizetype length = std::min<qsizetype>(readU32(record + 12), data.size() - start);
        QByteArray table = data.mid(start, length);
        table.replace(QByteArray(from.data(), from.size()), QByteArray(to.data(), to.size()));
        table.replace(utf16(from), utf16(to));
        data.replace(start, table.size(), table);
    }
    return data;
}

// Registers the face in `file` under the family `family` (see renamedFamily()); false
// when no directory has the file or it is no font.
bool registerRenamedFace(const QStringList &directories, QLatin1StringView file, QLatin1StringView family)
{
    Loaded &fonts = loaded();
    for (const QString &directory : directories) {
        const QString path = QDir(directory).filePath(file);
        const QString key = path + u'#' + family;
        if (fonts.familyOfFile.contains(key)) {
            return true;
        }
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(
                renamedFamily(source.readAll(), arabicFamilyName, family)));
        if (!families.contains(family)) {
            qCWarning(fontsLog) << "not a font file with the family" << arabicFamilyName << ":" << path;
            return false;
        }
        fonts.familyOfFile.insert(key, family);
        return true;
    }
    qCWarning(fontsLog) << "font file" << file << "is in none of" << directories;
    return false;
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
    fonts.arabicFamilyOfName.clear();
    fonts.reportedNames.clear();
    bool complete = true;
    const QString arabicRegular = registerFace(directories, arabicRegularFile);
    const QString arabicBold = registerRenamedFace(directories, arabicBoldFile, arabicBoldFamilyName)
                                   ? QString(arabicBoldFamilyName)
                                   : QString();
    complete = !arabicRegular.isEmpty() && !arabicBold.isEmpty();
    for (const Face &face : faces) {
        const QString family = registerFace(directories, face.file);
        complete = complete && !family.isEmpty();
        if (!family.isEmpty()) {
            fonts.familyOfName.insert(face.name, family);
        }
        const QString arabic =
            face.arabic == ArabicFace::bold && !arabicBold.isEmpty() ? arabicBold : arabicRegular;
        if (!arabic.isEmpty()) {
            fonts.arabicFamilyOfName.insert(face.name, arabic);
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
    if (const QString arabic = fonts.arabicFamilyOfName.value(name); !arabic.isEmpty()) {
        families.append(arabic);
    }
    font.setFamilies(families);
    const auto face = std::find_if(std::begin(faces), std::end(faces),
                                   [&name](const Face &candidate) { return candidate.name == name; });
    font.setWeight(face->weight);
    return font;
}

QFont Fonts::systemFont(qreal size, QFont::Weight weight)
{
    // The name whose Arabic face suits the weight.
    QFont font = Fonts::font(weight >= QFont::Medium ? QStringLiteral("ApercuPro-Medium")
                                                     : QStringLiteral("ApercuPro-Regular"),
                             size);
    font.setWeight(weight);
    return font;
}
