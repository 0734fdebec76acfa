/*
 * Keeps idle cells per reuse identifier and makes new ones from registered factories. Each
 * registration bumps a per-identifier counter that a new cell copies, and recycle keeps a cell
 * only while its copy still matches.
 */
#include "CellReusePool.h"

#include "ReusableCell.h"

CellReusePool::CellReusePool(QWidget *owner)
    : m_owner(owner)
{}

void CellReusePool::registerFactory(const QString &identifier, Factory factory)
{
    // Idle cells of the old factory are deleted at once; cells of it still in use are caught by
    // the counter when they come back.
    qDeleteAll(m_idle.take(identifier));
    m_factories.insert(identifier, std::move(factory));
    ++m_registrations[identifier];
}

ReusableCell *CellReusePool::take(const QString &identifier)
{
    const auto idle = m_idle.find(identifier);
    if (idle != m_idle.end() && !idle->isEmpty()) {
        // Idle cells go out last in, first out, and are prepared for reuse before the caller sees
        // them.
        ReusableCell *cell = idle->takeLast();
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = m_factories.constFind(identifier);
    if (factory == m_factories.constEnd()) {
        return nullptr;
    }
    ReusableCell *cell = (*factory)();
    cell->m_reuseIdentifier = identifier;
    // Registering one identifier twice makes its count 2, so a cell stamped 1 is deleted when it
    // is recycled.
    cell->m_registration = m_registrations.value(identifier);
    cell->setParent(m_owner);
    return cell;
}

void CellReusePool::recycle(ReusableCell *cell)
{
    cell->hide();
    cell->setHighlighted(false);
    // Cells the view did not make, and cells of a replaced registration, are not kept.
    if (cell->reuseIdentifier().isEmpty() ||
        cell->m_registration != m_registrations.value(cell->reuseIdentifier())) {
        cell->deleteLater();
        return;
    }
    m_idle[cell->reuseIdentifier()].append(cell);
}
