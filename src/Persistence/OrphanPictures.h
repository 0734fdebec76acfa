#pragma once

#include <QStringList>

// Picture files that no stored record names. A run that ends between writing an artwork's
// pictures and its record, or between removing a record and its pictures, leaves some;
// nothing else would ever remove them.
namespace OrphanPictures {

// A file younger than this may belong to a store still on its way.
inline constexpr qint64 minimumAgeSeconds = 60;

// Beside each kept-aside copy, "<copy>.names" lists the picture names found in its bytes.
inline const QString namesListSuffix = QStringLiteral(".names");

// Removes the half-written files that interrupted writes left in Results/, Inputs/, the
// defaults folder and beside the former defaults file, and the clock files that starts which
// crashed left beside the data folder's lock, at every start; and from Results/ and Inputs/
// the files named as the app names its pictures ("<UUID>.jpg") whose UUID no stored value
// and no kept-aside copy holds (a record whose picture name was damaged still holds the
// picture's UUID as its id); each only once it is older than a minute, and never the
// reference picture being picked.
//
// What a kept-aside copy names is read from its list, made once from the copy's bytes
// (looked through a piece at a time, as one-byte and as two-byte text; of a copy that is a
// folder, the bytes of every file in it) by the first sweep that finds the copy without one;
// the copy itself is not read again. What is neither a regular file nor a folder (a FIFO)
// holds no names, and a list that is not a regular file is made again. No picture goes while
// any stored value could not be read completely at this start, or while a kept-aside copy
// cannot be read for its list: the pictures may be all that is left of the artworks it
// held. Returns the paths removed. Blocking: call it on a worker.
QStringList sweep();

} // namespace OrphanPictures
