#pragma once

#include "DiscoverViewControllerCellDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

class Button;
class ImageView;
class TruncatingLabel;
struct StoredResponseModel;

// A card of the discover gallery: the example's picture with rounded corners, its prompt
// and style on a line each under it, and a button that copies the prompt. The picture is
// loaded off the GUI thread at the size the card shows it.
class DiscoverViewControllerCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal sideInset = 24;
    static constexpr qreal pictureTop = 24;
    // The picture is a 4:5 box, as high as 1.25 times its width.
    static constexpr qreal pictureHeightPerWidth = 1.25;
    static constexpr qreal pictureCornerRadius = 4;
    static constexpr qreal labelsTop = 20;
    static constexpr qreal labelSpacing = 8;
    static constexpr qreal copyButtonSide = 44;

    explicit DiscoverViewControllerCell(QWidget *parent = nullptr);

    WeakDelegate<DiscoverViewControllerCellDelegate> delegate;

    ImageView *resultImageView() const { return m_resultImageView; }
    QWidget *labelStackView() const { return m_labelStackView; }
    TruncatingLabel *promptLabel() const { return m_promptLabel; }
    TruncatingLabel *styleLabel() const { return m_styleLabel; }
    Button *copyButton() const { return m_copyButton; }

    // Shows the result's first picture (none without one), the prompt and the style.
    void configure(const StoredResponseModel &result, const QString &prompt, const QString &style);
    // Loads the result's picture for a card `cardWidth` points wide ahead, while `context`
    // lives, so that the card shows it as soon as it comes into view.
    static void preloadPicture(const StoredResponseModel &result, qreal cardWidth, qreal devicePixelRatio,
                               QObject *context);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The name of the result's picture, empty without one.
    static QString pictureName(const StoredResponseModel &result);
    // The picture's size on a card `cardWidth` points wide.
    static QSize pictureSize(qreal cardWidth);
    void loadPicture();

    ImageView *m_resultImageView;
    QWidget *m_labelStackView;
    TruncatingLabel *m_promptLabel;
    TruncatingLabel *m_styleLabel;
    Button *m_copyButton;
    QString m_imageName;
    // The size the card last asked for its picture at.
    QSize m_pictureSize;
};
