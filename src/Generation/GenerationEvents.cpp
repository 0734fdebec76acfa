/*
 * Turns a generation request and its failures into analytics. requestProperties builds the
 * property map logged when a request goes out. logFailure picks the event by the error's kind,
 * logs it with the request type, and returns the text the screen shows.
 */
#include "GenerationEvents.h"

#include "Analytics/AnalyticsManager.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/UserPerceivedText.h"

using namespace Qt::StringLiterals;

namespace {

// The logged prompt keeps at most this many leading characters, as UserPerceivedText::prefix
// counts them.
constexpr int loggedPromptLength = 200;

} // namespace

AnalyticsParameters GenerationEvents::requestProperties(const QString &type,
                                                        const std::optional<QString> &prompt,
                                                        const Style &style, Size size)
{
    AnalyticsParameters properties{{u"Type"_s, type},
                                   {u"Style"_s, style.identifier().value_or(u"No Style"_s)},
                                   {u"Size"_s, size.caseName()}};
    // Without a prompt the key is left out rather than logged empty.
    if (prompt) {
        properties.insert(u"Prompt"_s, UserPerceivedText::prefix(*prompt, loggedPromptLength));
    }
    return properties;
}

QString GenerationEvents::logFailure(const APIError &error, const QString &type)
{
    switch (error.kind()) {
    // A backend error record logs the response's own message and status code, while a custom error
    // logs only its message; both show error.message() to the user.
    case APIError::Kind::stabilityError: {
        AnalyticsManager::shared().logEvent(
            Event::customError, AnalyticsParameters{{u"Error Message"_s, error.model()->responseText.message},
                                                    {u"Status Code"_s, error.model()->statusCode},
                                                    {u"Type"_s, type}});
        return error.message();
    }
    case APIError::Kind::customError:
        AnalyticsManager::shared().logEvent(
            Event::customError,
            AnalyticsParameters{{u"Error Message"_s, error.message()}, {u"Type"_s, type}});
        return error.message();
    // These two fall through to the shared path below, which uses the generic localized text when
    // the error has no message.
    case APIError::Kind::invalidResponse:
    case APIError::Kind::invalidData:
        break;
    }
    // The services never make these; they carry no text of their own.
    const QString description =
        error.message().isEmpty() ? localizedString(u"request.error.somethingWentWrong"_s) : error.message();
    AnalyticsManager::shared().logEvent(
        Event::textToImageServiceFailed,
        AnalyticsParameters{{u"Error Message"_s, description}, {u"Type"_s, type}});
    return description;
}
