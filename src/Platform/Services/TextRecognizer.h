#pragma once

#include <QImage>
#include <QStringList>
#include <memory>
#include <optional>

// The system's on-device text recognition.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;

    // The lines of text in the picture, top to bottom, each as read (possibly empty);
    // nullopt when the recognizer cannot read it. `languageCode` is the interface
    // language's locale code ("ar-AR"): its script is read as well as English where the
    // recognizer knows it. Slow: call it on a worker thread; calls may run at once.
    virtual std::optional<QStringList> recognizeLines(const QImage &picture, const QString &languageCode) = 0;

    // The app's recognizer, made on first use, on the GUI thread. Shared, so that a
    // recognition still running keeps it alive.
    static std::shared_ptr<TextRecognizer> shared();
    // For tests: another recognizer in its place (nullptr: a fresh production one on next use).
    static void setShared(std::shared_ptr<TextRecognizer> recognizer);
};
