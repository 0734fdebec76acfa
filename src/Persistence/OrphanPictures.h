#pragma once

#include <QStringList>

// Picture files that no stored record names. A run that ends between writing an artwork's
// pictures and its record, or between removing a record and its pictures, leaves some;
// nothing else would ever remove them.
namespace OrphanPictures {

// A file younger than this may belong to a store still on its way.
inline constexpr qint64 minimumAgeSeconds = 60;

// Removes from Results/ and Inputs/ the files named as the app names its pictures
// ("<UUID>.jpg") that no stored value names, and the half-written files that interrupted
// writes left there and in the defaults folder, if they are older than a minute; never the
// reference picture being picked. Removes nothing while any stored value could not be read
// completely, in this run or an earlier one (anything kept aside): the pictures may be all
// that is left of the artworks it held. Returns the paths removed. Blocking: call it on a worker.
QStringList sweep();

} // namespace OrphanPictures
