#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace velqora::test {

// What one run of the velqora program left behind.
struct ProgramRun {
    int exitCode = -1;
    bool finished = false;  // false: it did not end within the bound, or crashed
    QByteArray out;
    QByteArray err;
};

// Makes the QCoreApplication that QProcess needs, once; it lives as long as the tests.
void ensureCoreApplication();

// Runs the built program with `arguments` and `environment` and waits for it to end
// (at most 60 s: a bound for a hung run, not a measurement).
ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment);

// The test's own environment with XDG_DATA_HOME set to `dataHome`, so the program's data
// folder is `dataHome`/Quillarme, and XDG_CONFIG_HOME to `dataHome`/config, so that its
// configuration folder (with the session) is `dataHome`/config/Quillarme.
QProcessEnvironment environmentWithDataHome(const QString& dataHome);

}  // namespace velqora::test
