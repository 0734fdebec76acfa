#pragma once

#include <QList>
#include <QString>
#include <Qt>

// One of the app's 14 interface languages.
class AppLanguage
{
public:
    enum Case
    {
        english,
        turkish,
        spanish,
        french,
        german,
        russian,
        italian,
        portuguese,
        danish,
        dutch,
        norwegian,
        swedish,
        vietnamese,
        arabic,
    };

    constexpr AppLanguage(Case value)
        : m_value(value)
    {}

    // The language the backend is told and the settings row names: the first language, in
    // the order of allCases(), whose code's first two letters begin the device's first
    // preferred language; English when none does.
    static AppLanguage current();
    // The language the app's texts are shown in: as the phone picks one of an app's
    // translations, the first of the device's preferred languages that one of these
    // languages matches (the same way as current() does); English when none does.
    static AppLanguage interfaceLanguage();
    static const QList<AppLanguage> &allCases();

    constexpr Case value() const { return m_value; }
    // The language's locale code, as the backend receives it and as its string table is named.
    QString code() const;
    // The way the app lays its screens out in the language: right to left for Arabic.
    Qt::LayoutDirection layoutDirection() const;
    // The key of the language's name in the string tables.
    QString displayNameKey() const;
    // The language's name from the interface language's table only; the key itself
    // when that table lacks it.
    QString displayName() const;

    friend constexpr bool operator==(AppLanguage, AppLanguage) = default;

private:
    Case m_value;
};
