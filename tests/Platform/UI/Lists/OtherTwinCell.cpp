/*
 * Registers a cell class named TwinCell from this file's anonymous namespace on a collection view,
 * and returns that class's reuse identifier.
 */
#include "OtherTwinCell.h"

#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

namespace {

class TwinCell : public CollectionViewCell
{
    Q_OBJECT
};

} // namespace

void registerOtherTwinCell(CollectionView &view)
{
    view.registerCell<TwinCell>();
}

QString otherTwinCellIdentifier()
{
    return CollectionView::reuseIdentifier<TwinCell>();
}

#include "OtherTwinCell.moc"
