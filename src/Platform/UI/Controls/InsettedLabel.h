#pragma once

#include "LabelLines.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <memory>
#include <optional>

// A label with padding around its text (badge-like labels such as a "get" button) and
// optional letter spacing. The insets are the label's contents margins: the text is
// drawn inside them and the size hint grows by them.
//
// Letter spacing adds the same space after every user-perceived character but the
// last, so no extra space trails the text. Unlike a one-time text attribute it stays
// set when the text changes.
//
// The label draws its plain text itself, from the same lines it measures (LabelLines):
// shaped as a whole (Arabic letters keep their joined forms), broken at word boundaries
// and inside a word only when that word alone is wider than the line, each line in the
// room its ink needs, so no glyph is cut. The lines align by the interface's direction,
// as a phone's labels do, also when the text runs the other way (English in an Arabic
// interface). Rich, selectable or editable text is left to QLabel.
//
// A label without word wrap is a one-line label, as the phone's labels are by default:
// its plain text shows on one line whatever it holds (its line breaks read as spaces),
// cut with "…" at its end when its box is too narrow. One that adjusts its font size to
// fit its width shrinks the font instead, until the whole line fits; it still asks for
// the room of its text at the full size.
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

    // For a one-line label: a text too long for the width shrinks rather than being cut.
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);

    // The plain text as the label's present width shows it: on one line, and cut with
    // "…" when it is too long, for a one-line label; the whole text for a wrapping one.
    QString shownText() const;
    // The font the text is drawn in at the label's present width.
    QFont shownFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Plain text that the label draws itself rather than QLabel.
    bool drawsItsText() const;
    // The one-line text: its line breaks as spaces; cut with "…" to fit `width` in `font`.
    QString oneLineText() const;
    QString elidedLine(int width, const QFont &font) const;
    // The font a one-line text is drawn in when its room is `width` wide: the label's own,
    // or, when it adjusts its font size and the text is too long, a smaller size at which
    // the whole line fits.
    QFont fittedFont(int width) const;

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
        bool adjustsFontSize = false;
        std::optional<QSize> sizeHint;
        QHash<int, std::shared_ptr<const LabelLines>> linesByWidth;
    };
    Measures &measures() const;
    // The lines the text shows in when its room is `width` wide: wrapped to that width,
    // or for a one-line label its one line, shrunk or cut with "…" to fit; below zero,
    // with all the room it wants.
    const LabelLines &lines(int width) const;
    QSize measuredSizeHint() const;

    QMargins m_edgeInsets;
    qreal m_letterSpacing = 0.0;
    bool m_adjustsFontSizeToFitWidth = false;
    mutable Measures m_measures;
};
