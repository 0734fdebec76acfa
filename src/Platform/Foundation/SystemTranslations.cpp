#include "SystemTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString SystemTranslations::defaultDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool SystemTranslations::install(const QString &languageTag, const QString &directory)
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // "qtbase" holds the texts of Qt's widgets and dialogs; the locale finds the closest
    // file ("ar-AR" finds qtbase_ar.qm).
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(languageTag), QStringLiteral("qtbase"), QStringLiteral("_"), directory)) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}
