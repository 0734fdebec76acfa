#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QWidget;
class ReusableCell;

// The cells a list view is not showing, kept by reuse identifier, and the factories that
// make new ones. A cell only ever goes back to the identifier it was made for, so asking
// for an identifier never gives a cell of another registration.
class CellReusePool
{
public:
    using Factory = std::function<ReusableCell *()>;

    // New cells become children of `owner`.
    explicit CellReusePool(QWidget *owner);

    // A second registration under the same identifier replaces the first; the idle cells
    // the first one made are deleted.
    void registerFactory(const QString &identifier, Factory factory);
    bool isRegistered(const QString &identifier) const { return m_factories.contains(identifier); }

    // An idle cell (prepared for reuse) or a new one; nullptr for an unknown identifier.
    ReusableCell *take(const QString &identifier);
    // Hides the cell and keeps it for its identifier; a cell of no current registration is
    // deleted.
    void recycle(ReusableCell *cell);

private:
    QWidget *m_owner;
    QHash<QString, Factory> m_factories;
    QHash<QString, int> m_registrations; // counts registrations, to tell a replaced one's cells
    QHash<QString, QList<ReusableCell *>> m_idle;
};
