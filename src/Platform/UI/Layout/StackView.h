#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A vertical stack of views, as the phone's stack view with centre alignment: each
// arranged view is as wide as the stack less its side inset on both sides, centred, and
// as high as it wants for that width. Views follow one another `spacing()` apart, or a
// custom spacing after a given view; hidden views take no room. When an arranged view
// asks for a new size the stack lays itself out again and reports its new height.
class StackView : public QWidget
{
    Q_OBJECT

public:
    explicit StackView(QWidget *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    // The view becomes the stack's child, after the views already arranged.
    void addArrangedSubview(QWidget *view, qreal sideInset = 0.0);
    // The room after `view` instead of spacing().
    void setCustomSpacing(qreal spacing, const QWidget *view);
    QList<QWidget *> arrangedSubviews() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void heightChanged(int height);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Arranged
    {
        QPointer<QWidget> view;
        qreal sideInset = 0.0;
        qreal spacingAfter = -1.0; // below zero: the stack's spacing
    };

    // Places the views for `width` when `place` is set; returns the height they take.
    int layOut(int width, bool place) const;
    void relayout();
    // Lays the views out now on screen, and once for many changes off screen.
    void arrangementChanged();
    // Off screen with a size given that reaches it as a resize when it shows (or when its
    // page is laid out ahead): its views are placed then, not before at a width about to
    // change.
    bool awaitsItsWidth() const;

    QList<Arranged> m_arranged;
    qreal m_spacing = 0.0;
    int m_reportedHeight = -1;
    bool m_relayoutPending = false;
};
