#pragma once

#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "StoredArtModelProtocol.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QtConcurrent/QtConcurrentMap>

// A set of stored artworks, unique by identifier. Inserting an artwork whose
// identifier is present keeps the member that is there; removing removes the member
// with the same identifier. Stored as a JSON array in no promised order.
template <StoredArtModelProtocol Art>
class ArtModelSet
{
public:
    // True when the artwork was added, false when its identifier was present.
    bool insert(const Art &art)
    {
        if (m_indexById.contains(art.id)) {
            return false;
        }
        m_indexById.insert(art.id, m_members.size());
        m_members.append(art);
        return true;
    }

    bool remove(const Art &art)
    {
        const auto found = m_indexById.constFind(art.id);
        if (found == m_indexById.cend()) {
            return false;
        }
        const qsizetype index = *found;
        m_indexById.erase(found);
        // Move the last member into the gap so removal stays cheap.
        if (index != m_members.size() - 1) {
            m_members[index] = std::move(m_members.last());
            m_indexById[m_members[index].id] = index;
        }
        m_members.removeLast();
        return true;
    }

    bool contains(const Art &art) const { return m_indexById.contains(art.id); }
    // The member with the artwork's identifier, which may hold another request and result.
    const Art *member(const Art &art) const
    {
        const auto found = m_indexById.constFind(art.id);
        return found == m_indexById.cend() ? nullptr : &m_members[*found];
    }
    qsizetype size() const { return m_members.size(); }
    bool isEmpty() const { return m_members.isEmpty(); }
    const QList<Art> &values() const { return m_members; }
    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

    void write(JsonWriter &json) const
    {
        json.beginArray();
        for (const Art &art : m_members) {
            art.write(json);
        }
        json.endArray();
    }

    // Record by record, from the stored JSON text: a record that does not read, whatever
    // its damage, is left out of the set and handed back in `unreadable` exactly as it was
    // stored (JsonForm::arrayElements), and so is a later record with an identifier that an
    // earlier one has (the first stays). Nothing when the text is no array at all. A large
    // set is read in parallel, a part on each core.
    static std::optional<ArtModelSet> fromJsonKeepingUnreadable(const QByteArray &text,
                                                                QList<QByteArray> &unreadable)
    {
        const std::optional<QList<QByteArrayView>> elements = JsonForm::arrayElements(text);
        if (!elements) {
            return std::nullopt;
        }
        const QList<std::optional<Art>> read = readInParallel(*elements);
        ArtModelSet set;
        set.m_members.reserve(read.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            if (!read[i] || !set.insert(*read[i])) {
                unreadable.append(elements->at(i).toByteArray());
            }
        }
        return set;
    }
    static std::optional<ArtModelSet> fromJson(const QJsonValue &value)
    {
        if (!value.isArray()) {
            return std::nullopt;
        }
        QList<QByteArray> unreadable;
        return fromJsonKeepingUnreadable(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact),
                                         unreadable);
    }

    friend bool operator==(const ArtModelSet &a, const ArtModelSet &b)
    {
        return a.size() == b.size() &&
               std::all_of(a.begin(), a.end(), [&b](const Art &art) { return b.contains(art); });
    }

private:
    // Fewer records than this are read on the calling thread alone.
    static constexpr qsizetype recordsPerPart = 512;

    static QList<std::optional<Art>> readInParallel(const QList<QByteArrayView> &elements)
    {
        QList<QList<QByteArrayView>> parts;
        for (qsizetype start = 0; start < elements.size(); start += recordsPerPart) {
            parts << elements.mid(start, recordsPerPart);
        }
        const auto readPart = [](const QList<QByteArrayView> &part) {
            QList<std::optional<Art>> records;
            records.reserve(part.size());
            for (const QByteArrayView element : part) {
                records << Art::fromJson(QJsonDocument::fromJson(element.toByteArray()).object());
            }
            return records;
        };
        QList<std::optional<Art>> records;
        records.reserve(elements.size());
        if (parts.size() <= 1) {
            return parts.isEmpty() ? records : readPart(parts.first());
        }
        for (const QList<std::optional<Art>> &part :
             QtConcurrent::blockingMapped<QList<QList<std::optional<Art>>>>(workerPool(), parts, readPart)) {
            records << part;
        }
        return records;
    }

    QList<Art> m_members;
    QHash<QUuid, qsizetype> m_indexById;
};
