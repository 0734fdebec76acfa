#include "PromptSuggestionListInputViewCell.h"

#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/LineLimitedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "SuggestionCardTitle.h"

#include <QtMath>

PromptSuggestionListInputViewCell::PromptSuggestionListInputViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_suggestionImageView(new ImageView(this))
    , m_titleLabel(SuggestionCardTitle::make(this))
    , m_layout(new AnchorLayout(this))
{
    m_suggestionImageView->setObjectName(QStringLiteral("suggestionImage"));
    m_suggestionImageView->setContentMode(ImageView::ContentMode::aspectFill);
    m_suggestionImageView->setBoxLook({QColor(), pictureCornerRadius, 0.0, QColor()});
    m_suggestionImageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The title is placed first, so the picture may hang from it.
    m_layout->pin(m_titleLabel);
    m_layout->pin(m_suggestionImageView);
}

void PromptSuggestionListInputViewCell::setModel(const PromptSuggestionListInputViewCellModel &model)
{
    m_model = model;
    m_titleLabel->setText(model.title);
    loadPicture(model.imageName);

    // The picture's place follows the style: a square picture as high as the card is
    // wide with the title below it, any other ending where two lines of title begin.
    const bool square = model.style == PromptUIStyle::square;
    AnchorLayout::Pin title = m_layout->pin(m_titleLabel);
    title.leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    if (square) {
        title.top(Anchor::parent().width + titleSpacing);
    } else {
        title.height(qCeil(2 * QFontMetricsF(m_titleLabel->font()).lineSpacing()));
    }
    AnchorLayout::Pin picture = m_layout->pin(m_suggestionImageView);
    picture.top(Anchor::parent().top).leading(Anchor::parent().leading).trailing(Anchor::parent().trailing);
    if (square) {
        picture.height(Anchor::parent().width);
    } else {
        picture.bottom(Anchor::of(m_titleLabel).top - titleSpacing);
    }
}

void PromptSuggestionListInputViewCell::loadPicture(const QString &imageName)
{
    m_suggestionImageView->setImage({});
    if (!ImageAssets::contains(imageName)) {
        return;
    }
    runOnWorker(
        this, [imageName] { return ImageAssets::image(imageName); },
        [this, imageName](const QImage &picture) {
            // A cell handed to another suggestion meanwhile keeps its new picture.
            if (m_model && m_model->imageName == imageName) {
                m_suggestionImageView->setImage(picture);
            }
        });
}
