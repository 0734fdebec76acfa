#pragma once

#include "Platform/Services/TextRecognizer.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

// A TextRecognizer that answers with the lines the test gives (nullopt: it fails) and
// keeps what it was asked to read, and on which thread.
class FakeTextRecognizer : public TextRecognizer
{
public:
    explicit FakeTextRecognizer(std::optional<QStringList> answer = QStringList())
        : m_answer(std::move(answer))
    {}

    std::optional<QStringList> recognizeLines(const QImage &picture, const QString &languageCode) override
    {
        const QMutexLocker locker(&m_mutex);
        m_pictures << picture;
        m_languageCodes << languageCode;
        m_ranOnGuiThread =
            m_ranOnGuiThread || QThread::currentThread() == QCoreApplication::instance()->thread();
        return m_answer;
    }

    QList<QImage> pictures() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_pictures;
    }
    QStringList languageCodes() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_languageCodes;
    }
    bool ranOnGuiThread() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_ranOnGuiThread;
    }

private:
    const std::optional<QStringList> m_answer;
    mutable QMutex m_mutex;
    QList<QImage> m_pictures;
    QStringList m_languageCodes;
    bool m_ranOnGuiThread = false;
};
