#pragma once

#include "EditingFocus.h"

#include <QLineEdit>

// A one-line text input without a frame. Its placeholder (placeholderText) shows
// while it holds no text, while editing too, as on the phone. The focus stands in for
// the phone's editing and comes only from a tap or from code, as in TextView. The text
// and placeholder colours are the palette's Text and PlaceholderText unless set here.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    void setPlaceholderColor(const QColor &color);

    bool isEditing() const { return m_editing.isEditing(); }
    // Gives up the focus and with it the editing.
    void endEditing();

signals:
    void didBeginEditing();
    void didEndEditing();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    EditingFocus m_editing;
};
