/*
 * Starts the built program as a child process in a given environment and collects its exit code
 * and both outputs, with a time bound on its start and on its end.
 */
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QProcess>

namespace velqora::test {

void ensureCoreApplication() {
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "velqora_program_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
    }
}

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(VELQORA_PROGRAM));
    process.setArguments(arguments);
    process.start();
    ProgramRun run;
    if (!process.waitForStarted(10000)) {
        return run;
    }
    // Ends the input at once, so a program reading standard input does not wait for more.
    process.closeWriteChannel();
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    // A hung run is killed and waited for, so its output can still be read below.
    if (!run.finished && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QProcessEnvironment environmentWithDataHome(const QString& dataHome) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    // What the program remembers between runs stays in the test's folder too.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    return environment;
}

}  // namespace velqora::test
