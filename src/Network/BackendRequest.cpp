/*
 * Builds the headers each backend request carries, adds the device identifier, lets analytics
 * learn an identifier copied into the keychain, and picks the text shown for a backend error.
 */
#include "BackendRequest.h"

#include "Analytics/AnalyticsManager.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/KeychainHelper.h"

#include <QSysInfo>

void BackendRequest::addCommonHeaders(BackendClient::Headers &headers)
{
    headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // The backend tells its clients apart by this value; it has always been "iOS".
    headers.append({QByteArrayLiteral("platform"), QByteArrayLiteral("iOS")});
    headers.append({QByteArrayLiteral("version"), QSysInfo::productVersion().toUtf8()});
    headers.append({QByteArrayLiteral("language"), AppLanguage::current().code().toUtf8()});
}

BackendRequest::Outgoing BackendRequest::outgoing(std::optional<QByteArray> body)
{
    // The body passes through untouched; copiedDeviceId stays empty unless the keychain lacked an
    // identifier and the defaults held one.
    Outgoing request{{}, std::move(body), std::nullopt};
    addCommonHeaders(request.headers);
    KeychainHelper &keychain = KeychainHelper::shared();
    std::optional<QString> identifier = keychain.deviceID();
    // The keychain is asked first; the defaults are read only when it has no identifier.
    if (!identifier) {
        identifier = GlobalVarManager::deviceID.wrappedValue();
        if (identifier) {
            // While the write fails, each request finds the keychain empty and copies again.
            keychain.writeDeviceID(*identifier);
            request.copiedDeviceId = identifier;
        }
    }
    // With neither source holding an identifier, the request goes out without a Device-ID header.
    if (identifier) {
        request.headers.append({QByteArrayLiteral("Device-ID"), identifier->toUtf8()});
    }
    return request;
}

void BackendRequest::tellAnalytics(const Outgoing &request)
{
    if (request.copiedDeviceId) {
        AnalyticsManager::shared().identify(request.copiedDeviceId);
    }
}

QString BackendRequest::errorMessage(const std::optional<APIErrorModel> &model)
{
    // Three cases count as a rejected prompt: status 400 with name "invalid_prompts", status 403,
    // or status 10001. A 400 with any other name, or no record at all, gets the generic text.
    const bool rejectedPrompt =
        model &&
        ((model->statusCode == 400 && model->responseText.name == QLatin1String("invalid_prompts")) ||
         model->statusCode == 403 || model->statusCode == 10001);
    return localizedString(rejectedPrompt ? QStringLiteral("request.error.invalidPrompt")
                                          : QStringLiteral("request.error.somethingWentWrong"));
}
