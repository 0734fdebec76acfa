#pragma once

#include <QString>

// The texts that Qt itself shows (its file dialog's labels and buttons, among others) in
// the interface language, as the phone shows its own texts in the device's language.
// They come from Qt's translations (Debian's qt6-translations-l10n); a language Qt has
// none for keeps Qt's English.
class SystemTranslations
{
public:
    // Where Qt's translations are installed.
    static QString defaultDirectory();

    // Installs Qt's translations for the language tag ("ar-AR", "pt-BR") from
    // `directory`, in place of those installed before. Returns whether Qt has them.
    static bool install(const QString &languageTag, const QString &directory = defaultDirectory());
};
