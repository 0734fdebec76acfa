/*
 * Keeps one process-wide center. A post emits a single signal, and each observer's lambda compares
 * names, so every post reaches every connection and only the matching handlers run.
 */
#include "NotificationCenter.h"

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString &name)
{
    emit posted(name);
}

QMetaObject::Connection NotificationCenter::observe(const QString &name, const QObject *context,
                                                    std::function<void()> handler)
{
    return connect(this, &NotificationCenter::posted, context,
                   [name, handler = std::move(handler)](const QString &posted) {
                       if (posted == name) {
                           handler();
                       }
                   });
}
