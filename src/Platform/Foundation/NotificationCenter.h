#pragma once

#include <QObject>
#include <QString>
#include <functional>

// In-app broadcast of named notifications, delivered synchronously on the posting
// (GUI) thread to every observer.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    // Posted after every change of the stored artwork sets.
    static inline const QString storageUpdated = QStringLiteral("StorageUpdated");

    static NotificationCenter &defaultCenter();

    void post(const QString &name);
    // Runs `handler` for each post of `name` while `context` exists.
    QMetaObject::Connection observe(const QString &name, const QObject *context,
                                    std::function<void()> handler);

signals:
    void posted(const QString &name);
};
