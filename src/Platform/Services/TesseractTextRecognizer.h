#pragma once

#include "TextRecognizer.h"

#include <QHash>
#include <mutex>

// Reads text with Tesseract's LSTM engine: English always, and the interface
// language's script too when its data is installed beside English. Each recognition
// runs its own engine, so recognitions may run at once on several threads.
class TesseractTextRecognizer : public TextRecognizer
{
public:
    // `dataFolder` holds the ".traineddata" files; empty means Tesseract's own default.
    explicit TesseractTextRecognizer(QString dataFolder = {});

    std::optional<QStringList> recognizeLines(const QImage &picture, const QString &languageCode) override;

    // Tesseract's name for the data of an interface language ("ara" for "ar-AR"); empty
    // for a language it has no name for here.
    static QString dataName(const QString &languageCode);

    // The languages loaded for an interface language ("eng" or "eng+ara"), decided once
    // per language from what the data folder holds; empty when the engine cannot start.
    QString languagesFor(const QString &languageCode);

private:
    QString m_dataFolder;
    std::mutex m_mutex;
    QHash<QString, QString> m_languages; // by interface language code
};
