/*
 * Runs each keychain read or write as a QtKeychain job on one shared worker thread. The caller
 * blocks on a promise until the job's finished signal fills it or the timeout passes. Each method
 * builds its job in one lambda and turns the finished job into an answer in another; runJob posts
 * the first lambda to the worker and connects the second to the signal. When the wait times out
 * there is no value, and read and write map that to Answer::noAnswer.
 */
#include "SystemKeychain.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>
#include <future>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(keychainLog, "vesk.keychain")

namespace {

// Starts `job` on the worker thread and waits a bounded time for its result.
template <typename Result, typename Job, typename Finish>
std::optional<Result> runJob(QObject *worker, int timeoutMilliseconds, std::function<Job *()> makeJob,
                             Finish finish)
{
    // The promise is shared with the posted lambda and with the finished handler, so it outlives a
    // timed-out wait; a late answer is set into it with no one waiting.
    auto promise = std::make_shared<std::promise<std::optional<Result>>>();
    std::future<std::optional<Result>> answer = promise->get_future();
    // Posting to the worker makes the job on that thread, as the worker's child, so its queued
    // work stays on that thread.
    QMetaObject::invokeMethod(worker, [makeJob, finish, promise] {
        Job *job = makeJob();
        // With auto-delete the job deletes itself after it finishes, so nothing here deletes it.
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished, [finish, promise](QKeychain::Job *done) {
            promise->set_value(finish(static_cast<Job *>(done)));
        });
        job->start();
    });
    // Past the timeout the caller moves on while the job may still be running; its answer is
    // dropped.
    if (answer.wait_for(std::chrono::milliseconds(timeoutMilliseconds)) != std::future_status::ready) {
        qCWarning(keychainLog) << "the keychain did not answer in time";
        return std::nullopt;
    }
    return answer.get();
}

} // namespace

namespace {

// The thread every keychain job runs on, and the object that parents the jobs there.
class KeychainThread
{
public:
    KeychainThread()
    {
        m_thread.setObjectName(QStringLiteral("keychain"));
        m_worker.moveToThread(&m_thread);
        m_thread.start();
    }
    ~KeychainThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

    static QObject *worker()
    {
        // Made on first use and kept until static destruction at exit, so every SystemKeychain
        // shares this one thread.
        static KeychainThread shared;
        return &shared.m_worker;
    }

private:
    QThread m_thread;
    QObject m_worker;
};

} // namespace

SystemKeychain::SystemKeychain(const QString &service, int timeoutMilliseconds)
    : m_service(service)
    , m_timeoutMilliseconds(timeoutMilliseconds)
{}

SystemKeychain::~SystemKeychain() = default;

Keychain::Reading SystemKeychain::read(const QString &key)
{
    // Copied so that the job lambda holds its own value and does not reach into this object from
    // the worker thread.
    const QString service = m_service;
    QObject *worker = KeychainThread::worker();
    const auto reading = runJob<Reading, QKeychain::ReadPasswordJob>(
        worker, m_timeoutMilliseconds,
        [service, key, worker] {
            auto *job = new QKeychain::ReadPasswordJob(service, worker);
            job->setKey(key);
            return job;
        },
        [](QKeychain::ReadPasswordJob *job) -> std::optional<Reading> {
            switch (job->error()) {
            case QKeychain::NoError:
                return Reading{Answer::done, job->textData()};
            case QKeychain::EntryNotFound:
                // A missing entry is a finished read with no value, not a failure.
                return Reading{Answer::done, std::nullopt};
            default:
                qCInfo(keychainLog) << "keychain read failed:" << job->errorString();
                return Reading{Answer::failed, std::nullopt};
            }
        });
    return reading.value_or(Reading{Answer::noAnswer, std::nullopt});
}

Keychain::Answer SystemKeychain::write(const QString &key, const QString &value)
{
    const QString service = m_service;
    QObject *worker = KeychainThread::worker();
    const auto written = runJob<Answer, QKeychain::WritePasswordJob>(
        worker, m_timeoutMilliseconds,
        [service, key, value, worker] {
            auto *job = new QKeychain::WritePasswordJob(service, worker);
            job->setKey(key);
            job->setTextData(value);
            return job;
        },
        [](QKeychain::WritePasswordJob *job) -> std::optional<Answer> {
            if (job->error() != QKeychain::NoError) {
                qCInfo(keychainLog) << "keychain write failed:" << job->errorString();
                return Answer::failed;
            }
            return Answer::done;
        });
    return written.value_or(Answer::noAnswer);
}
