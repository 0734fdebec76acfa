#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <unistd.h>

// While this lives, the given folders are read-only and the process acts as an
// unprivileged user, so the folders refuse it as they would refuse the app: root, as
// which tests may run, is refused nothing. The rest of the data folder is opened to every
// user first, so it stays writable. Without root only the folders change.
class OtherUser
{
public:
    OtherUser(const QString &dataFolder, const QStringList &readOnlyFolders)
        : m_readOnlyFolders(readOnlyFolders)
    {
        if (geteuid() == 0) {
            openToEveryone(dataFolder);
            for (QDirIterator it(dataFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                 it.hasNext();) {
                openToEveryone(it.next());
            }
        }
        for (const QString &folder : m_readOnlyFolders) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        }
        m_switched = geteuid() == 0 && seteuid(nobody) == 0;
    }
    ~OtherUser()
    {
        if (m_switched) {
            seteuid(0);
        }
        for (const QString &folder : m_readOnlyFolders) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    OtherUser(const OtherUser &) = delete;
    OtherUser &operator=(const OtherUser &) = delete;

private:
    static void openToEveryone(const QString &path)
    {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther);
    }

    static constexpr uid_t nobody = 65534;
    QStringList m_readOnlyFolders;
    bool m_switched = false;
};
