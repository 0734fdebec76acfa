#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How the local backend runs, from its command line. The fault modes exist for
// tests of the app's reply handling; they are never chosen by a request.
struct BackendOptions
{
    enum class Fault
    {
        none,
        emptyBody,      // 200 with no bytes
        nonJson,        // 200 with a body that is not JSON
        status500,      // a valid success body under status 500
        dropConnection, // the connection is closed without an answer
    };

    quint16 port = 8787;
    int delayMilliseconds = 0;
    Fault fault = Fault::none;

    // Parses the arguments (the program name first); on failure returns nothing and sets error.
    static std::optional<BackendOptions> parse(const QStringList &arguments, QString *error);
};
