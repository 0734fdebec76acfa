#pragma once

#include "Platform/Foundation/Keychain.h"

// A keychain that answers at once with one device identifier, so a benchmark times the
// app's own work and not the system keychain's.
class BenchKeychain : public Keychain
{
public:
    Reading read(const QString &) override { return {Answer::done, QStringLiteral("BENCH-DEVICE")}; }
    Answer write(const QString &, const QString &) override { return Answer::done; }
};
