#pragma once

#include <QLabel>
#include <QMargins>

// A label with padding around its text (badge-like labels such as a "get" button) and
// optional letter spacing. The insets are the label's contents margins: the text is
// drawn inside them and the size hint grows by them.
//
// Letter spacing adds the same space after every user-perceived character but the
// last, so no extra space trails the text. Unlike a one-time text attribute it stays
// set when the text changes. A label with letter spacing draws its plain text itself:
// shaped as a whole (Arabic letters keep their joined forms), then each character
// moved along by the spacing of the characters before it; wrapped lines break where
// the unspaced text would.
class InsettedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit InsettedLabel(QWidget *parent = nullptr);

    QMargins edgeInsets() const { return m_edgeInsets; }
    void setEdgeInsets(const QMargins &insets);

    // The text's colour (the palette's window text).
    void setTextColor(const QColor &color);

    qreal letterSpacing() const { return m_letterSpacing; }
    void setLetterSpacing(qreal spacing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Plain text written the other way than the interface (English in an Arabic interface)
    // still aligns by the interface, as a phone's labels do: QLabel would align it by the
    // text's own direction, so its wrapped lines would hang on the wrong side.
    bool alignsAgainstItsText() const;
    bool drawsSpacedText() const;
    // The size of the spaced text laid out in lines of `width` (wrapping only with word
    // wrap on).
    QSizeF spacedTextSize(qreal width) const;

    QMargins m_edgeInsets;
    qreal m_letterSpacing = 0.0;
};
