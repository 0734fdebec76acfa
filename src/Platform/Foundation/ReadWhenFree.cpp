/*
 * Each attempt runs `read` on the worker pool. A busy result schedules a new attempt on a timer
 * owned by `context`. Any other result fulfils the promise that all attempts share.
 */
#include "ReadWhenFree.h"

#include "BusyFiles.h"
#include "RunOnWorker.h"

#include <QPromise>
#include <QTimer>
#include <memory>

namespace {

// Dropped unfulfilled with the last attempt that holds it, which cancels its future.
using Promise = std::shared_ptr<QPromise<QImage>>;

void attempt(QObject *context, const std::function<PictureReader::Picture()> &read, const Promise &promise)
{
    runOnWorker(context, read, [context, read, promise](const PictureReader::Picture &picture) {
        if (picture.busy) {
            // If `context` is destroyed first, the timer never fires and this attempt's copy of
            // the promise goes with it.
            QTimer::singleShot(BusyFiles::retryDelay(), context,
                               [context, read, promise] { attempt(context, read, promise); });
            return;
        }
        promise->addResult(picture.image);
        promise->finish();
    });
}

} // namespace

QFuture<QImage> readWhenFree(QObject *context, std::function<PictureReader::Picture()> read)
{
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    attempt(context, read, promise);
    return promise->future();
}
