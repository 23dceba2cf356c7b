// The command line in each language it speaks: the same exit codes, and what it prints for
// programs (the preset list, the version) byte for byte as in English; only its words for
// people (help, refusals) are in the language. The language comes from the environment as
// the system sets it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProgramRun.h"

using namespace velqora::test;

namespace {

struct Language {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;  // set; every other locale variable unset
    bool english;
};

const std::vector<Language>& languages() {
    static const std::vector<Language> all = {
        {"English", {{"LANG", "en_US.UTF-8"}}, true},
        {"Arabic", {{"LANG", "ar_EG.UTF-8"}}, false},
        {"Persian", {{"LANG", "fa_IR.UTF-8"}}, false},
        {"Turkish", {{"LANG", "tr_TR.UTF-8"}}, false},
        {"Turkish by LANGUAGE", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "tr:en"}}, false},
        {"Arabic by LC_MESSAGES", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ar_SA.UTF-8"}}, false},
        {"the C locale, whatever LANGUAGE says", {{"LC_ALL", "C"}, {"LANGUAGE", "ar"}}, true},
    };
    return all;
}

ProgramRun runIn(const Language& language, const QStringList& arguments, const QString& dataHome) {
    QProcessEnvironment environment = environmentWithDataHome(dataHome);
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    for (const auto& [variable, value] : language.environment) {
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
    }
    return runProgram(arguments, environment);
}

struct Request {
    QStringList arguments;
    int exitCode;
    bool forPrograms;  // its standard output is read by programs: the same bytes in every language
    bool saysWhy;      // one line on standard error, in the language
};

}  // namespace

TEST(CommandLineLanguages, ExitCodesAndOutputForProgramsAreTheSameInEveryLanguage) {
    ensureCoreApplication();
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const std::vector<Request> requests = {
        {{"--list-presets"}, 0, true, false},  {{"--version"}, 0, true, false},
        {{"--help"}, 0, false, false},         {{"--slot", "3"}, 2, true, true},
        {{"--no-such-option"}, 2, true, true}, {{"--list-presets", "--list-destinations"}, 2, true, true},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.arguments.join(u' ').toStdString());
        const ProgramRun english = runIn(languages().front(), request.arguments, data.path());
        ASSERT_TRUE(english.finished);
        EXPECT_EQ(english.exitCode, request.exitCode);
        EXPECT_EQ(!english.err.isEmpty(), request.saysWhy) << english.err.toStdString();
        for (const Language& language : languages()) {
            SCOPED_TRACE(language.name);
            const ProgramRun run = runIn(language, request.arguments, data.path());
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, english.exitCode);
            if (request.forPrograms) {
                EXPECT_EQ(run.out, english.out);
            } else {
                // Help for people: in the language, with every option as it is typed.
                EXPECT_EQ(run.out == english.out, language.english);
                for (const char* option :
                     {"--list-destinations", "--list-presets", "--send", "--to", "--slot"}) {
                    EXPECT_TRUE(run.out.contains(option)) << option;
                }
            }
            if (request.saysWhy) {
                EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
                EXPECT_TRUE(run.err.startsWith("velqora: "));
                EXPECT_EQ(run.err == english.err, language.english) << run.err.toStdString();
            } else {
                EXPECT_EQ(run.err, QByteArray());
            }
        }
    }
}
