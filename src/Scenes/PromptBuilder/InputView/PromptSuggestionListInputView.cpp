/*
 * Shows one prompt vocabulary as a titled, sideways-scrolling grid of cards. The constructor keeps
 * two clones of the model: the full one, which select filters afresh each time, and the filtered
 * one, which the list reads for counts, cells and taps. After each narrowing the list's height is
 * recomputed and the data reloads. A tap forwards the tapped suggestion's prompts to a weakly held
 * delegate.
 */
#include "PromptSuggestionListInputView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewFlowLayout.h"
#include "PromptSuggestionListInputViewCell.h"
#include "PromptSuggestionListTextInputViewCell.h"

using namespace Qt::StringLiterals;

PromptSuggestionListInputView::PromptSuggestionListInputView(const PromptSuggestionListProtocol &model,
                                                             PromptSuggestionCategory selectedCategory,
                                                             QWidget *parent)
    : QWidget(parent)
    , m_suggestionListModel(model.clone())
    , m_filteredListModel(model.clone())
    , m_selectedCategory(selectedCategory)
{
    setObjectName(model.staticName() + u"Section"_s);
    // The fixed vertical policy holds the height to the size hint, so the updateGeometry after
    // each height change is what lets an enclosing layout resize the section.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_titleLabel = new InsettedLabel(this);
    m_titleLabel->setObjectName(u"sectionTitle"_s);
    m_titleLabel->setText(model.title());
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::bold(18));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());

    auto *flow = new CollectionViewFlowLayout;
    flow->setScrollDirection(Qt::Horizontal);
    flow->setItemSize(cardSize());
    flow->setInteritemSpacing(cardSpacing);
    // With horizontal scrolling the cards fill each column top to bottom, so the interitem spacing
    // lies between the cards of a column and the line spacing between columns.
    flow->setLineSpacing(columnSpacing);
    m_promptGroupsCollectionView = new CollectionView(flow, this);
    m_promptGroupsCollectionView->setObjectName(u"promptGroupsCollectionView"_s);
    // Insets at both sides line the first and last columns up with the title's side inset, while
    // the list itself runs edge to edge.
    m_promptGroupsCollectionView->setContentInset({sideInset, 0, sideInset, 0});
    m_promptGroupsCollectionView->registerCell<PromptSuggestionListInputViewCell>();
    m_promptGroupsCollectionView->registerCell<PromptSuggestionListTextInputViewCell>();
    m_promptGroupsCollectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    m_promptGroupsCollectionView->setDataSource(this);
    m_promptGroupsCollectionView->setDelegate(this);

    m_layout = new AnchorLayout(this);
    m_layout->pin(m_titleLabel)
        .top(Anchor::parent().top + verticalInset)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset);
    // The list is pinned here rather than with the title, because its height depends on the
    // filtered count and is pinned again on every select.
    updateCollectionHeight();
}

QSizeF PromptSuggestionListInputView::cardSize() const
{
    // A wide card is a 16:9 picture's width less the room the row keeps between them.
    const qreal width =
        m_suggestionListModel->ui() == PromptUIStyle::wide ? cardHeight * 16.0 / 9.0 - 32 : cardHeight - 32;
    return {width, cardHeight};
}

void PromptSuggestionListInputView::updateCollectionHeight()
{
    const qsizetype cards = m_filteredListModel->promptGroup().promptSuggestions.size();
    // Example: 6 cards of a non-wide style give one row, 132 high; 7 or more, or any wide
    // vocabulary, give twoCardsHeight, 2 × 132 + 16 = 280.
    const bool twoLines = cards >= oneLineLimit || m_suggestionListModel->ui() == PromptUIStyle::wide;
    m_layout->pin(m_promptGroupsCollectionView)
        .top(Anchor::of(m_titleLabel).bottom + titleSpacing)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(twoLines ? twoCardsHeight : cardHeight)
        .bottom(Anchor::parent().bottom - verticalInset);
    updateGeometry();
}

bool PromptSuggestionListInputView::select(PromptSuggestionCategory category)
{
    m_selectedCategory = category;
    // Filtering starts from a fresh clone of the full vocabulary, so a second category is not
    // narrowed by the first.
    std::unique_ptr<PromptSuggestionListProtocol> filtered = m_suggestionListModel->clone();
    QList<PromptSuggestion> &suggestions = filtered->promptGroup().promptSuggestions;
    // removeIf keeps the remaining suggestions in their order; a category that none belongs to
    // leaves an empty row.
    suggestions.removeIf(
        [category](const PromptSuggestion &suggestion) { return !suggestion.belongsTo(category); });
    m_filteredListModel = std::move(filtered);
    updateCollectionHeight();
    m_promptGroupsCollectionView->reloadData();
    // The result is read after the swap. An empty row still stays in place, one card high unless
    // the style is wide.
    return !m_filteredListModel->promptGroup().promptSuggestions.isEmpty();
}

int PromptSuggestionListInputView::numberOfItems(CollectionView &, int)
{
    return int(m_filteredListModel->promptGroup().promptSuggestions.size());
}

CollectionViewCell *PromptSuggestionListInputView::cellForItem(CollectionView &collectionView,
                                                               const IndexPath &indexPath)
{
    const PromptSuggestion &suggestion =
        m_filteredListModel->promptGroup().promptSuggestions.at(indexPath.item);
    // The style comes from the full vocabulary, which the filtered clone shares. Text-only styles
    // get the text cell, and every other style gets the image cell.
    const PromptUIStyle style = m_suggestionListModel->ui();
    if (style == PromptUIStyle::onlyText) {
        auto *cell = collectionView.dequeueReusableCell<PromptSuggestionListTextInputViewCell>(indexPath);
        if (cell) {
            cell->setModel({suggestion.title, style});
        }
        return cell;
    }
    auto *cell = collectionView.dequeueReusableCell<PromptSuggestionListInputViewCell>(indexPath);
    if (cell) {
        cell->setModel({suggestion.title, suggestion.imageName, style});
    }
    return cell;
}

void PromptSuggestionListInputView::didSelectItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    // A card shows no chosen state: a tap only hands over its fragments.
    collectionView.deselectItem(indexPath);
    // The delegate is held weakly and may be unset or gone, in which case the tap only clears the
    // selection.
    if (PromptSuggestionListInputViewDelegate *delegate = m_delegate.get()) {
        delegate->didSelectSuggestion(
            *this, m_filteredListModel->promptGroup().promptSuggestions.at(indexPath.item).prompts);
    }
}
