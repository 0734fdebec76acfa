#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The name of a copy kept aside, file or defaults key: "<name>.<reason>.<n>", with n counting
// from 1 for each name and reason, so that a later copy never takes an earlier one's name.
// Every kept-aside name is made and read here.
struct AsideName
{
    // Why a copy is kept: its value could not be read.
    static inline const QString unreadable = QStringLiteral("unreadable");
    // Why a copy is kept: its values were moved elsewhere.
    static inline const QString migrated = QStringLiteral("migrated");

    QString name; // what was kept aside
    QString reason;
    int number = 1;

    QString text() const;
    // The parts of a kept-aside name; nothing when the text is not one.
    static std::optional<AsideName> parse(QStringView text);
};
