#pragma once

#include <QString>
#include <QUrl>

// Where the app talks to and where it keeps its files. Compiled in, with two
// overrides from the environment for development and tests:
//   VESK_BACKEND_URL  the backend's base address (scheme, host, port)
//   VESK_DATA_DIR     the folder for the defaults file and the documents
class AppConfiguration
{
public:
    // The local stand-in backend, at the port the run script starts it on.
    static constexpr quint16 defaultBackendPort = 8787;

    static QUrl backendBaseUrl();
    static QString dataDirectory();
};
