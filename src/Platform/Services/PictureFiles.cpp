#include "PictureFiles.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/RegularFile.h"
#include "Platform/Foundation/SystemCall.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(pictureFilesLog, "vesk.services.pictures")

namespace {

// A copy the user keeps should lose nothing more to compression.
constexpr int jpegQuality = 100;

} // namespace

QString PictureFiles::picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString PictureFiles::browsingFolder()
{
    const QString pictures = picturesFolder();
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString PictureFiles::baseName(const QDateTime &moment)
{
    // Dots between the time's parts: a colon is not allowed in file names everywhere.
    return QCoreApplication::applicationName() + u' ' + moment.toString(u"yyyy-MM-dd hh.mm.ss"_s);
}

QImage PictureFiles::readUpright(const QString &path)
{
    // The user may pick anything that has a name: a FIFO's open would wait for a writer
    // that never comes, and hold the worker (and the app's end) with it.
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly)) {
        qCWarning(pictureFilesLog).noquote() << "cannot open" << path << "-" << RegularFile::errorText(errno);
        return {};
    }
    // The file's name still tells the reader its kind first, as for a path.
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(pictureFilesLog) << "cannot read" << path << reader.errorString();
    }
    return image;
}

std::optional<QString> PictureFiles::claimUnusedFile(const QString &folder, const QString &baseName,
                                                     const QString &suffix)
{
    const QDir directory(folder);
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? baseName : baseName + u' ' + QString::number(number);
        const QString path = directory.filePath(name + u'.' + suffix);
        const QByteArray encoded = QFile::encodeName(path);
        // Whatever stands under the name takes it, a FIFO included, which is never opened.
        // Only the open's own answer tells whether the name is taken: a second look at the
        // name, while a save beside this one renames its picture into it, may find nothing.
        const int descriptor = SystemCall::retrying(
            [&] { return ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
        if (descriptor >= 0) {
            ::close(descriptor);
            return path;
        }
        if (errno != EEXIST) {
            qCWarning(pictureFilesLog).noquote()
                << "cannot make" << path << "-" << SystemCall::errorText(errno);
            return std::nullopt;
        }
    }
}

bool PictureFiles::write(const QImage &image, const QString &path)
{
    if (image.isNull()) {
        return false;
    }
    const bool png = QFileInfo(path).suffix().compare(u"png"_s, Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg"));
    if (!png) {
        writer.setQuality(jpegQuality);
    }
    if (!writer.write(image)) {
        qCWarning(pictureFilesLog) << "cannot encode" << path << writer.errorString();
        return false;
    }
    // Written whole or not at all: what the path held stays until the new bytes are on the disk.
    if (const Outcome written = DurableFile::write(path, bytes); !written) {
        qCWarning(pictureFilesLog).noquote() << written.problem();
        return false;
    }
    return true;
}
