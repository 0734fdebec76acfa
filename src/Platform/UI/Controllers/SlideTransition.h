#pragma once

#include <QPixmap>
#include <QWidget>

// The picture of a push or pop: the screen that goes and the screen that comes, as
// snapshots, sliding across the navigation controller's content. progress 0 shows the
// start of a push (the old screen), 1 its end (the new one); a pop runs the other way.
class SlideTransition : public QWidget
{
    Q_OBJECT

public:
    SlideTransition(QWidget *parent, const QPixmap &below, const QPixmap &above);

    // 0: only the lower screen shows; 1: the upper screen covers it.
    void setProgress(double progress);
    double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_below;
    QPixmap m_above;
    double m_progress = 0.0;
};
