#pragma once

#include <QWidget>

class HorizontalProgressBar;
class InsettedLabel;

// A progress bar with a label under its trailing end for the owner to fill (a
// percentage, say). A new one shows its bar one fifth full and no label text. The view's
// own progress starts at 0 and never reaches the bar: the owner sets the bar's.
class LabeledHorizontalProgressBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 4;
    static constexpr int labelHeight = 22;
    // What a new bar shows.
    static constexpr qreal initialBarProgress = 0.2;

    explicit LabeledHorizontalProgressBar(QWidget *parent = nullptr);

    HorizontalProgressBar *progressBar() const { return m_progressBar; }
    InsettedLabel *progressLabel() const { return m_progressLabel; }
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress) { m_progress = progress; }

private:
    HorizontalProgressBar *m_progressBar = nullptr;
    InsettedLabel *m_progressLabel = nullptr;
    qreal m_progress = 0.0;
};
