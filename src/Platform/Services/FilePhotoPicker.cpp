#include "FilePhotoPicker.h"

#include "FileChooserViewController.h"
#include "PictureFiles.h"
#include "Platform/Foundation/RunOnWorker.h"

#include <QImageReader>
#include <QStandardPaths>

namespace {

// "*.bmp *.gif *.jpeg *.jpg *.png …": every kind of picture Qt can read here.
QString picturePatterns()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    }
    return patterns.join(u' ');
}

} // namespace

void FilePhotoPicker::present(ViewController &presenter, Completion completion)
{
    auto *chooser = new FileChooserViewController(
        [](QFileDialog &dialog) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // The box of file kinds names them in a word, Qt's own for pictures in the
            // interface language, where the long list of patterns would be cut off.
            dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(
                QStandardPaths::displayName(QStandardPaths::PicturesLocation), picturePatterns()));
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            dialog.setDirectory(PictureFiles::browsingFolder());
        },
        // The chooser answers only while the presenter lives: it is the presenter's child.
        [receiver = &presenter, completion = std::move(completion)](std::optional<QString> path) {
            if (!path) {
                completion(std::nullopt);
                return;
            }
            runOnWorker(
                receiver, [path = *path] { return PictureFiles::readUpright(path); },
                [completion](const QImage &image) { completion(image); });
        });
    presenter.present(chooser, true);
}
