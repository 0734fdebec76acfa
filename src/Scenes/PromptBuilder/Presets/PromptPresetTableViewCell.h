#pragma once

#include "Persistence/PromptPreset.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "PromptPresetTableViewCellDelegate.h"

#include <optional>

class AnchorLayout;
class Button;
class CollectionView;
class InsettedLabel;

// A saved preset as a row: its name, wrapped on as many lines as it takes beside a more
// button, and its parts as chips in left-aligned rows under it. The row is as high as
// all of that at the table's width.
class PromptPresetTableViewCell : public TableViewCell, public CollectionViewDataSource
{
    Q_OBJECT

public:
    static constexpr qreal verticalInset = 24;
    static constexpr qreal sideInset = 24;
    static constexpr qreal titleLeadingInset = 24; // times the layout scale
    static constexpr qreal titleSize = 24;         // times the layout scale
    static constexpr qreal moreButtonSide = 44;
    static constexpr qreal titleToMore = 16;
    static constexpr qreal titleToChips = 16;
    // The default separator starts this far in, as the phone's grouped tables have it.
    static constexpr qreal separatorInset = 16;

    explicit PromptPresetTableViewCell(QWidget *parent = nullptr);

    PromptPresetTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PromptPresetTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // None until the row is first configured; a reused row keeps its last one until then.
    const std::optional<PromptPreset> &promptPreset() const { return m_promptPreset; }
    void configure(const PromptPreset &preset);

    InsettedLabel *titleLabel() const { return m_titleLabel; }
    Button *moreButton() const { return m_moreButton; }
    CollectionView *chipsCollectionView() const { return m_chipsCollectionView; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList prompts() const;
    qreal titleWidth(int width) const;
    qreal chipsHeight(int width) const;
    // Fits the chips' area to its rows at the row's width.
    void updateChipsHeight();

    WeakDelegate<PromptPresetTableViewCellDelegate> m_delegate;
    std::optional<PromptPreset> m_promptPreset;
    InsettedLabel *m_titleLabel;
    Button *m_moreButton;
    CollectionView *m_chipsCollectionView;
    AnchorLayout *m_layout;
    qreal m_chipsHeight = -1;
};
