#pragma once

#include "PictureReader.h"

#include <QFuture>
#include <QImage>
#include <functional>

class QObject;

// Reads a picture for the screen without holding a thread while its file is busy: `read`
// runs on workerPool() and must not wait for a busy file (PictureReader's reads for the
// screen do not). When it meets one, it gives its thread back and runs again after
// BusyFiles::retryDelay(), timed on the GUI thread, for as long as `context` lives, so free
// pictures, replies and decoding go first. The future gets the picture (null when there is
// none) once the file was free, however long that took; it is cancelled when `context`
// goes first. Called on the GUI thread.
QFuture<QImage> readWhenFree(QObject *context, std::function<PictureReader::Picture()> read);
