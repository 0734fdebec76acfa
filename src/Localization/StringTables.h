#pragma once

#include <QString>
#include <optional>

// The app's string tables: flat JSON files of key → text, one per interface
// language, named by its code ("tr-TR.json"), and "NoTranslate.json" with the texts
// that are the same in every language. They are compiled into the app. Each table
// is parsed on first use and kept, as the files never change while the app runs;
// lookups are safe from any thread.
class StringTables
{
public:
    static inline const QString noTranslateTable = QStringLiteral("NoTranslate");
    static inline const QString defaultDirectory = QStringLiteral(":/strings");

    // The text of `key` in `table`; none when the table or the key is missing.
    static std::optional<QString> text(const QString &table, const QString &key);
    // For tests: read the tables from another folder.
    static void setDirectory(const QString &directory);
};
