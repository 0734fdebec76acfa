#pragma once

#include "Analytics/AnalyticsParameters.h"
#include "Network/APIError.h"
#include "Records/Size.h"
#include "Records/Style.h"

#include <optional>

// The analytics of a generation, for the generation road and the result page.
namespace GenerationEvents {

inline const QString textToImageType = QStringLiteral("TextToImage");
inline const QString imageToImageType = QStringLiteral("ImageToImage");

// The properties of a sent request: its type, the prompt cut to 200 characters (none
// without a prompt), the style's identifier or "No Style", and the size's case name.
AnalyticsParameters requestProperties(const QString &type, const std::optional<QString> &prompt,
                                      const Style &style, Size size);

// Logs a failed request of the given type and returns the message to show: the backend's
// error record and custom errors as "Chat Custom Error", anything else as a failed
// text-to-image service (also for image requests, as the dashboards expect).
QString logFailure(const APIError &error, const QString &type);

} // namespace GenerationEvents
