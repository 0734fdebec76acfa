#pragma once

#include <QByteArrayView>
#include <QString>
#include <cerrno>

// The few ways every file the app handles goes through the system's own calls.
namespace SystemCall {

// Runs a system call again when a signal interrupted it.
template <typename Call>
auto retrying(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR) {
        result = call();
    }
    return result;
}

// Writes all of `bytes` at the descriptor's offset; false with errno set when it cannot
// (ENOSPC for a write that took nothing, as a full disk does).
bool writeAll(int descriptor, QByteArrayView bytes);

// The system's words for the error number `error`.
QString errorText(int error);

} // namespace SystemCall
