#pragma once

#include <QWidget>

class HorizontalProgressBar;
class InsettedLabel;

// A progress bar with a label under its trailing end for the owner to fill (a
// percentage, say). A new one shows its bar one fifth full and no label text.
class LabeledHorizontalProgressBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 4;
    static constexpr int labelHeight = 22;
    static constexpr qreal initialProgress = 0.2;

    explicit LabeledHorizontalProgressBar(QWidget *parent = nullptr);

    HorizontalProgressBar *progressBar() const { return m_progressBar; }
    InsettedLabel *progressLabel() const { return m_progressLabel; }
    qreal progress() const;
    // Shows `progress` on the bar.
    void setProgress(qreal progress);

private:
    HorizontalProgressBar *m_progressBar = nullptr;
    InsettedLabel *m_progressLabel = nullptr;
};
