/*
 * Tests that the backend base URL follows VESK_BACKEND_URL when it holds an http or https URL and
 * falls back to a local address otherwise, and that the data folder is VESK_DATA_DIR.
 * ScopedEnvironment changes a variable for one scope and restores its earlier state.
 */
#include "Platform/Foundation/AppConfiguration.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(AppConfiguration, BackendAddressComesFromTheEnvironmentWhenItIsUsable)
{
    const struct
    {
        QByteArray configured;
        QString expected;
    } cases[] = {
        {"http://127.0.0.1:9999", QStringLiteral("http://127.0.0.1:9999")},
        {"https://api.example.org", QStringLiteral("https://api.example.org")},
        {"", QStringLiteral("http://127.0.0.1:8787")},
        {"not a url", QStringLiteral("http://127.0.0.1:8787")},
        {"ftp://127.0.0.1", QStringLiteral("http://127.0.0.1:8787")},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so each case restores the variable before the next case sets
        // it.
        ScopedEnvironment environment("VESK_BACKEND_URL", c.configured);
        EXPECT_EQ(AppConfiguration::backendBaseUrl().toString(), c.expected) << c.configured.toStdString();
    }
}

TEST(AppConfiguration, EachTestRunsInItsOwnDataFolder)
{
    const QString folder = AppConfiguration::dataDirectory();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder, qEnvironmentVariable("VESK_DATA_DIR"));
}
