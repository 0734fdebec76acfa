#pragma once

#include <QString>
#include <QWidget>

// A cell of a collection or table view. The view makes cells through the factory
// registered under a reuse identifier, keeps only those it shows, and hands a cell that
// scrolled away to the next item that asks for the same identifier. Cells paint
// themselves and read their selected and highlighted state when they do.
class ReusableCell : public QWidget
{
    Q_OBJECT

public:
    explicit ReusableCell(QWidget *parent = nullptr);

    // The identifier the cell was made for; empty for a cell its view did not make.
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Pressed and not yet released or dragged away.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    // Called when the cell is handed out again, before its new item configures it.
    virtual void prepareForReuse() {}

protected:
    // After the state changed; by default the cell repaints.
    virtual void selectionChanged() { update(); }
    virtual void highlightChanged() { update(); }

private:
    friend class CellReusePool;

    QString m_reuseIdentifier;
    int m_registration = 0;
    bool m_selected = false;
    bool m_highlighted = false;
};
