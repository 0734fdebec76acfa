#pragma once

#include <QImage>
#include <QUrl>

// The one file that holds the reference picture being picked:
// Inputs/tempReferenceImage.jpg in the documents folder. Each pick replaces it; a stored
// artwork keeps a copy of its own.
namespace ReferenceImageFile {

// How a write went.
enum class Writing
{
    written,
    encodingFailed, // the picture gave no JPEG data
    writeFailed     // the folder or the file could not be written (logged); an earlier file stays
};

QUrl url();

// Encodes the picture as JPEG at the highest quality and replaces the file in one step,
// so a failed write leaves the earlier picture whole. Blocking: call it off the GUI thread.
Writing write(const QImage &image);

} // namespace ReferenceImageFile
