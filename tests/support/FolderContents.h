#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Every file under a folder with its bytes, by its path within the folder: the same before
// and after, nothing was written there. Opens every file: take it while no lease is held.
inline QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir root(folder);
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        contents.insert(root.relativeFilePath(path),
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)"));
    }
    return contents;
}
