/*
 * Builds a stored artwork's JSON object from its id, a ready-made request object and a result.
 */
#include "StoredArtJson.h"

#include "Platform/Foundation/JsonForm.h"

QJsonObject StoredArtJson::write(const QUuid &id, const QJsonObject &request,
                                 const StoredResponseModel &result)
{
    return QJsonObject{
        {QStringLiteral("id"), JsonForm::fromUuid(id)},
        {QStringLiteral("request"), request},
        {QStringLiteral("result"), result.toJson()},
    };
}
