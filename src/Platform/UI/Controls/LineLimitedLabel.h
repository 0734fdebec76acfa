#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// A label that wraps its text at word boundaries on at most `maximumLineCount` lines, and
// on no more lines than its height holds; when text is left over, the last line shown
// ends in "…", as the phone's labels do. The lines shown are centred on its height.
class LineLimitedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit LineLimitedLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    // Horizontal alignment of each line: leading, centred or trailing.
    void setAlignment(Qt::Alignment alignment);
    int maximumLineCount() const { return m_maximumLineCount; }
    void setMaximumLineCount(int count);

    // The lines as the label's present size shows them.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // As high as the lines the text takes at this width, up to the maximum.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text broken at `width` into at most `lines` lines, the last cut when text remains.
    QStringList linesFor(qreal width, int lines) const;

    QString m_text;
    QColor m_textColor;
    Qt::Alignment m_alignment = Qt::AlignLeading;
    int m_maximumLineCount = 1;
};
