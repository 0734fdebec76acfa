/*
 * Turns the backend's command line into BackendOptions: the port, the delay before answering, and
 * a fault mode chosen by name from a fixed table. Each failed check returns nothing and puts its
 * message in the caller's error string. Asking for help ends the same way, with the help text as
 * the message.
 */
#include "BackendOptions.h"

#include <QCommandLineParser>
#include <array>
#include <utility>

namespace {

// Maps each --fault spelling to its mode; a name not in this table is refused.
constexpr std::array<std::pair<const char *, BackendOptions::Fault>, 5> faultNames{{
    {"none", BackendOptions::Fault::none},
    {"empty-body", BackendOptions::Fault::emptyBody},
    {"non-json", BackendOptions::Fault::nonJson},
    {"status-500", BackendOptions::Fault::status500},
    {"drop-connection", BackendOptions::Fault::dropConnection},
}};

} // namespace

std::optional<BackendOptions> BackendOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vesk's local stand-in backend."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
                                        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption delayOption(QStringLiteral("delay-ms"),
                                         QStringLiteral("Wait this long before answering."),
                                         QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Answer every request wrongly: empty-body, non-json, status-500 or drop-connection."),
        QStringLiteral("mode"), QStringLiteral("none"));
    parser.addOptions({portOption, delayOption, faultOption});

    // Every failure path writes through error, so callers must pass a non-null pointer.
    const auto fail = [error](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    if (!parser.parse(arguments)) {
        return fail(parser.errorText());
    }
    // Help is returned as a failure so that the caller prints the text instead of starting a
    // server.
    if (parser.isSet(QStringLiteral("help"))) {
        return fail(parser.helpText());
    }
    BackendOptions options;
    bool ok = false;
    // toUInt reports negatives and non-numbers through ok. A port of 0 passes and lets the system
    // pick a free port, while 65536 is refused.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        return fail(QStringLiteral("--port takes a number from 0 to 65535"));
    }
    options.port = static_cast<quint16>(port);
    // For example, "250" gives 250 ms, while "-5" parses but is refused below, and "1.5" fails to
    // parse.
    options.delayMilliseconds = parser.value(delayOption).toInt(&ok);
    if (!ok || options.delayMilliseconds < 0) {
        return fail(QStringLiteral("--delay-ms takes a number of milliseconds"));
    }
    const QString fault = parser.value(faultOption);
    // The match is exact and case-sensitive, so "Status-500" is an unknown fault.
    const auto found = std::find_if(faultNames.begin(), faultNames.end(), [&](const auto &entry) {
        return fault == QLatin1StringView(entry.first);
    });
    if (found == faultNames.end()) {
        return fail(QStringLiteral("unknown --fault %1").arg(fault));
    }
    options.fault = found->second;
    return options;
}
