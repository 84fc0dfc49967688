// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The soak's own command line: `-seed N`, `-events M` and `-trace` (print
// every event as it happens), taken out of argv
// before QTest reads the rest, so a failure's seed replays with one command.
struct SoakOptions
{
    static constexpr quint32 DefaultSeed = 20261216;
    static constexpr qint64 DefaultEvents = 20000;

    quint32 seed = DefaultSeed;
    qint64 events = DefaultEvents;
    bool trace = false;

    static SoakOptions takeFrom(int &argc, char **argv)
    {
        SoakOptions options;
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            const QByteArray arg(argv[i]);
            const bool hasValue = i + 1 < argc;
            if (arg == "-seed" && hasValue)
                options.seed = QByteArray(argv[++i]).toUInt();
            else if (arg == "-events" && hasValue)
                options.events = QByteArray(argv[++i]).toLongLong();
            else if (arg == "-trace")
                options.trace = true;
            else
                argv[kept++] = argv[i];
        }
        argc = kept;
        argv[argc] = nullptr;
        return options;
    }
};
