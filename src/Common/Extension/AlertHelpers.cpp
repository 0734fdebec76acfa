/*
 * Builds and presents the warning alert that screens use for failures, with its two titles
 * localized on first use and kept in function-local statics for the rest of the run.
 */
#include "AlertHelpers.h"

#include "Localization/Localization.h"
#include "Platform/UI/Controllers/AlertController.h"

const QString &AlertHelpers::warningTitle()
{
    static const QString title = localizedString(QStringLiteral("Warning"));
    return title;
}

const QString &AlertHelpers::okTitle()
{
    static const QString title = localizedString(QStringLiteral("OK"));
    return title;
}

void AlertHelpers::showAlert(ViewController &screen, const QString &message)
{
    auto *alert = new AlertController(warningTitle(), message, AlertController::Style::alert);
    alert->addAction({okTitle(), AlertController::ActionStyle::defaultStyle, {}});
    screen.present(alert, true);
}

void AlertHelpers::showSomethingWentWrong(ViewController &screen)
{
    showAlert(screen, localizedString(QStringLiteral("request.error.somethingWentWrong")));
}
