#include "TesseractTextRecognizer.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <omp.h>
#include <string>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <vector>

namespace {

const QString english = QStringLiteral("eng");

// Starts an engine for `languages`. Tesseract's own notes (its estimate of the
// resolution, a missing file) go nowhere: failures come back as values.
bool start(tesseract::TessBaseAPI &engine, const QString &dataFolder, const QString &languages)
{
    const std::vector<std::string> names{"debug_file"};
    const std::vector<std::string> values{"/dev/null"};
    const QByteArray folder = QFile::encodeName(dataFolder);
    return engine.Init(folder.isEmpty() ? nullptr : folder.constData(), languages.toUtf8().constData(),
                       tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) == 0;
}

} // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{}

QString TesseractTextRecognizer::dataName(const QString &languageCode)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("ar"), QStringLiteral("ara")}, {QStringLiteral("da"), QStringLiteral("dan")},
        {QStringLiteral("de"), QStringLiteral("deu")}, {QStringLiteral("en"), english},
        {QStringLiteral("es"), QStringLiteral("spa")}, {QStringLiteral("fr"), QStringLiteral("fra")},
        {QStringLiteral("it"), QStringLiteral("ita")}, {QStringLiteral("nb"), QStringLiteral("nor")},
        {QStringLiteral("nl"), QStringLiteral("nld")}, {QStringLiteral("pt"), QStringLiteral("por")},
        {QStringLiteral("ru"), QStringLiteral("rus")}, {QStringLiteral("sv"), QStringLiteral("swe")},
        {QStringLiteral("tr"), QStringLiteral("tur")}, {QStringLiteral("vi"), QStringLiteral("vie")},
    };
    return names.value(languageCode.left(2).toLower());
}

QString TesseractTextRecognizer::languagesFor(const QString &languageCode)
{
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_languages.constFind(languageCode); found != m_languages.constEnd()) {
            return *found;
        }
    }
    // The engine knows where its data lies once it has started.
    tesseract::TessBaseAPI engine;
    if (!start(engine, m_dataFolder, english)) {
        return {};
    }
    const QString other = dataName(languageCode);
    const QString dataFile =
        QDir(QFile::decodeName(engine.GetDatapath())).filePath(other + QStringLiteral(".traineddata"));
    const QString languages = !other.isEmpty() && other != english && QFileInfo(dataFile).isFile()
                                  ? english + u'+' + other
                                  : english;
    const std::lock_guard lock(m_mutex);
    m_languages.insert(languageCode, languages);
    return languages;
}

std::optional<QStringList> TesseractTextRecognizer::recognizeLines(const QImage &picture,
                                                                   const QString &languageCode)
{
    if (picture.isNull()) {
        return std::nullopt;
    }
    const QString languages = languagesFor(languageCode);
    tesseract::TessBaseAPI engine;
    if (languages.isEmpty() || !start(engine, m_dataFolder, languages)) {
        return std::nullopt;
    }
    // Tesseract's OpenMP threads spin while they wait for each other: on a busy machine a
    // page then takes twenty times as long as on one thread, and they starve the GUI
    // thread meanwhile. No active parallel level: what this thread starts runs on it.
    omp_set_max_active_levels(0);
    // One byte a pixel: a quarter of the memory of colour, and all the engine reads.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    engine.SetPageSegMode(tesseract::PSM_AUTO);
    engine.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    if (engine.Recognize(nullptr) != 0) {
        return std::nullopt;
    }
    QStringList lines;
    // Lines in the engine's reading order: down each column of text, top to bottom.
    const std::unique_ptr<tesseract::ResultIterator> line(engine.GetIterator());
    if (line && !line->Empty(tesseract::RIL_TEXTLINE)) {
        do {
            const std::unique_ptr<char[]> text(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
            lines << (text ? QString::fromUtf8(text.get()).trimmed() : QString());
        } while (line->Next(tesseract::RIL_TEXTLINE));
    }
    return lines;
}
