#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class ImageView;

// One of the app's pictures at a fixed size in the middle of a tappable area; a tap runs
// the action. A template picture is drawn in the tint colour, keeping only its shape.
class BackgroundedImageView : public QWidget
{
    Q_OBJECT

public:
    BackgroundedImageView(const QString &imageName, qreal imageWidth, qreal imageHeight,
                          const QColor &imageTintColor, bool shouldUseTemplate, QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    ImageView *imageView() const { return m_imageView; }
    void setActionClosure(std::function<void()> action) { m_actionClosure = std::move(action); }

    // Runs the action, when there is one.
    void didTapAction();

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_imageName;
    qreal m_imageWidth;
    qreal m_imageHeight;
    QColor m_imageTintColor;
    ImageView *m_imageView = nullptr;
    bool m_shouldUseTemplate;
    std::function<void()> m_actionClosure;
};
