/*
 * Stores a cell's selected and highlighted flags and calls the matching hook only when a flag
 * really changes.
 */
#include "ReusableCell.h"

ReusableCell::ReusableCell(QWidget *parent)
    : QWidget(parent)
{}

void ReusableCell::setSelected(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    selectionChanged();
}

void ReusableCell::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted) {
        return;
    }
    m_highlighted = highlighted;
    highlightChanged();
}
