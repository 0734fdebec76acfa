#pragma once

#include <QStringList>

// Picture files that no stored record names. A run that ends between writing an artwork's
// pictures and its record, or between removing a record and its pictures, leaves some;
// nothing else would ever remove them.
namespace OrphanPictures {

// A file younger than this may belong to a store still on its way.
inline constexpr qint64 minimumAgeSeconds = 60;

// Removes from Results/ and Inputs/ the files named as the app names its pictures
// ("<UUID>.jpg") that no stored or kept-aside value names, and the half-written files that
// interrupted writes left there and in the defaults folder, if they are older than a
// minute; never the reference picture being picked. Removes nothing when any stored value
// could not be read completely. Returns the paths removed. Blocking: call it on a worker.
QStringList sweep();

} // namespace OrphanPictures
