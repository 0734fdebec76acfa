/*
 * Resolves the backend address and the data folder from the environment, falling back to
 * compiled-in defaults.
 */
#include "AppConfiguration.h"

#include <QStandardPaths>

QUrl AppConfiguration::backendBaseUrl()
{
    const QString configured = qEnvironmentVariable("VESK_BACKEND_URL");
    const QUrl url(configured, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https")) {
        return url;
    }
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(defaultBackendPort));
}

QString AppConfiguration::dataDirectory()
{
    const QString configured = qEnvironmentVariable("VESK_DATA_DIR");
    return configured.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                : configured;
}
