#pragma once

#include <QString>

class CollectionView;

// Registers a cell class that is named TwinCell like the collection tests' own, but is
// another class (in another file's anonymous namespace).
void registerOtherTwinCell(CollectionView &view);
QString otherTwinCellIdentifier();
