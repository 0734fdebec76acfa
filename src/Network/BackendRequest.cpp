#include "BackendRequest.h"

#include "Analytics/AnalyticsManager.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/KeychainHelper.h"

#include <QCoreApplication>
#include <QSysInfo>

void BackendRequest::addCommonHeaders(BackendClient::Headers &headers)
{
    headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // The backend tells its clients apart by this value; it has always been "iOS".
    headers.append({QByteArrayLiteral("platform"), QByteArrayLiteral("iOS")});
    headers.append({QByteArrayLiteral("version"), QSysInfo::productVersion().toUtf8()});
    headers.append({QByteArrayLiteral("language"), AppLanguage::current().code().toUtf8()});
}

std::optional<QString> BackendRequest::deviceIdentifier(bool tellAnalyticsWhenCopied)
{
    KeychainHelper &keychain = KeychainHelper::shared();
    if (const auto stored = keychain.deviceID()) {
        return stored;
    }
    const auto identifier = GlobalVarManager::deviceID.wrappedValue();
    if (!identifier) {
        return std::nullopt;
    }
    // While the write fails, each request finds the keychain empty, copies and tells again.
    keychain.writeDeviceID(*identifier);
    if (tellAnalyticsWhenCopied) {
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [identifier] { AnalyticsManager::shared().identify(identifier); });
    }
    return identifier;
}

BackendClient::Headers BackendRequest::headers(bool tellAnalyticsWhenCopied)
{
    BackendClient::Headers headers;
    addCommonHeaders(headers);
    if (const auto identifier = deviceIdentifier(tellAnalyticsWhenCopied)) {
        headers.append({QByteArrayLiteral("Device-ID"), identifier->toUtf8()});
    }
    return headers;
}

QString BackendRequest::errorMessage(const std::optional<APIErrorModel> &model)
{
    const bool rejectedPrompt =
        model &&
        ((model->statusCode == 400 && model->responseText.name == QLatin1String("invalid_prompts")) ||
         model->statusCode == 403 || model->statusCode == 10001);
    return localizedString(rejectedPrompt ? QStringLiteral("request.error.invalidPrompt")
                                          : QStringLiteral("request.error.somethingWentWrong"));
}
