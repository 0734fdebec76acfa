#pragma once

#include "MeasuredLine.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <optional>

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
//
// A label without word wrap is a one-line label, as the phone's labels are by default:
// its plain text shows on one line whatever it holds (its line breaks read as spaces),
// cut with "…" at its end when its box is too narrow. The height a label asks for holds
// the ink of its glyphs, not just the font's nominal line: marks that reach below the
// descent or above the ascent (Arabic dots and vowel marks, taller fallback fonts) are
// given room, and the lines are set inside that room, so no glyph is cut. A wrapping
// label breaks a word that is wider than its lines anywhere.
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

    // The plain text as the label's present width shows it: on one line, and cut with
    // "…" when it is too long, for a one-line label; the whole text for a wrapping one.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsSpacedText() const;
    // Plain text that the label draws itself rather than QLabel: aligned by the
    // interface's direction, as a phone's labels do, also when written the other way
    // (English in an Arabic interface).
    bool drawsPlainText() const;
    bool isPlainText() const;
    // How far the glyphs' ink reaches above the first line and below the last line of
    // the wrapping text laid out `width` wide (no further than the lines themselves: 0).
    QMargins inkOverhang(qreal width) const;
    QMargins measuredInkOverhang(qreal width) const;
    // Whether a word of the text is wider than `width`: the lines then break anywhere,
    // as the phone's labels break a word that no line holds.
    bool breaksWords(qreal width) const;
    // The one-line text: its line breaks as spaces.
    QString oneLineText() const;
    // The size of the spaced text laid out in lines of `width` (wrapping only with word
    // wrap on).
    QSizeF spacedTextSize(qreal width) const;

    // What the label measured for its text as it is now: layouts ask for the same widths
    // again and again, and each measure shapes the whole text. Measured afresh once
    // anything they depend on changes.
    struct Measures
    {
        QString text;
        QFont font;
        QMargins margins;
        bool wordWrap = false;
        qreal letterSpacing = 0.0;
        int indent = -1;
        int margin = 0;
        std::optional<QSize> sizeHint;
        std::optional<qreal> widestWord;
        QHash<int, int> heightByWidth;
        QHash<qreal, QMargins> overhangByWidth;
    };
    Measures &measures() const;
    // The one line a label that does not wrap draws.
    const MeasuredLine::Shown &shownLine() const;
    QSize measuredSizeHint() const;
    int measuredHeightForWidth(int width) const;

    QMargins m_edgeInsets;
    qreal m_letterSpacing = 0.0;
    mutable Measures m_measures;
    mutable MeasuredLine m_shownLine;
};
