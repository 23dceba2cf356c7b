#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BankRequests.h"
#include "editor/ScalaSelection.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"
#include "model/EscapedText.h"
#include "model/FactoryPresets.h"
#include "model/MaqamLibrary.h"
#include "model/ScalaImport.h"
#include "model/SystemNames.h"
#include "model/TuningFiles.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::CommandLine)
};

// Qt's own texts in the help and in its parse errors: the program's catalogs carry them too,
// so that --help reads in one language.
[[maybe_unused]] constexpr const char* qtParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The name the program answers with, whatever path or link it was started through.
constexpr char programName[] = "velqora";
constexpr char defaultInstrument[] = "Kronos 3";
constexpr int largestSlot = 15;

// Every option of the program, for the window's start and the terminal's alike, so that
// --help lists them all and both starts refuse the same mistakes.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption listDestinations{QStringLiteral("list-destinations"),
                                        Texts::tr("Print the names of the MIDI destinations, one a line.")};
    QCommandLineOption listPresets{QStringLiteral("list-presets"),
                                   Texts::tr("Print the names of the presets --send takes, one a line.")};
    QCommandLineOption send{QStringLiteral("send"),
                            Texts::tr("Send a tuning without opening a window: SOURCE is a .scl or "
                                      ".ascl file or the name of a preset in the library."),
                            QStringLiteral("SOURCE")};
    QCommandLineOption kbm{
        QStringLiteral("kbm"),
        Texts::tr("With a .scl SOURCE: the keyboard mapping whose middle note is the tonic."),
        QStringLiteral("FILE")};
    QCommandLineOption to{QStringLiteral("to"),
                          Texts::tr("The MIDI destination to send to, as --list-destinations prints it."),
                          QStringLiteral("NAME")};
    QCommandLineOption instrument{QStringLiteral("instrument"), QString(), QStringLiteral("NAME"),
                                  QString::fromLatin1(defaultInstrument)};
    QCommandLineOption slot{QStringLiteral("slot"),
                            Texts::tr("The user scale to write, 0 to %1 (default 0).").arg(largestSlot),
                            QStringLiteral("N"), QStringLiteral("0")};
    QCommandLineOption channel{
        QStringLiteral("channel"),
        Texts::tr("The instrument's Global MIDI Channel, %1 to %2 (default %1); KORG instruments only.")
            .arg(firstGlobalChannel)
            .arg(lastGlobalChannel),
        QStringLiteral("N"), QString::number(firstGlobalChannel)};
    QCommandLineOption mtsFormat{
        QStringLiteral("mts-format"),
        Texts::tr("With the MIDI Tuning Standard: scale2 or scale1 (the real-time scale/octave tuning in "
                  "its 2-byte or 1-byte form), note (single-note changes of all 128 keys) or bulk (the "
                  "bulk tuning dump); default scale2."),
        QStringLiteral("FORM"), QStringLiteral("scale2")};
    QCommandLineOption device{
        QStringLiteral("device"),
        Texts::tr("With the MIDI Tuning Standard: the device ID, all or 0 to 126 (default all)."),
        QStringLiteral("ID"), QStringLiteral("all")};
    QCommandLineOption program{
        QStringLiteral("program"),
        Texts::tr("With --mts-format note or bulk: the tuning program written, 0 to 127 (default 0)."),
        QStringLiteral("N"), QStringLiteral("0")};
    QCommandLineOption a4{
        QStringLiteral("a4"),
        Texts::tr("With --mts-format note or bulk: the pitch of A4 in Hz, 400 to 480 (default 440)."),
        QStringLiteral("HZ"), QStringLiteral("440")};
    QCommandLineOption selectProgram{
        QStringLiteral("select-program"),
        Texts::tr("With --mts-format note or bulk: after the tuning, choose its program on MIDI channel "
                  "CHANNEL, 1 to 16 (RPN 3), for synthesizers that play a program only once it is chosen."),
        QStringLiteral("CHANNEL")};
    QCommandLineOption writeBank{
        QStringLiteral("write-bank"),
        Texts::tr("Write every filled slot of a bank file (as the window's Save Bank… writes it) into the "
                  "instrument's user scales, to the instrument and channel the bank names unless "
                  "--instrument or --channel say otherwise."),
        QStringLiteral("FILE")};
    QCommandLineOption onlyChanges{
        QStringLiteral("only-changes"),
        Texts::tr("With --send: send only the notes that differ from what the slot was last written "
                  "with from here (all twelve when that is not known).")};
    QString supportedInstruments;  // "Kronos 2, Kronos 3, ..."

    Options(QCommandLineParser& parser) : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        QStringList supported;
        for (const char* name : instrumentNames) {
            if (isSupportedInstrument(name)) {
                supported << QString::fromUtf8(name);
            }
        }
        supportedInstruments = supported.join(QStringLiteral(", "));
        instrument.setDescription(Texts::tr("The instrument the messages are made for: %1 (default %2).")
                                      .arg(supportedInstruments, QString::fromLatin1(defaultInstrument)));
        parser.setApplicationDescription(
            Texts::tr("Edits a 12-note microtonal tuning and sends it to the instrument.\n"
                      "Without options it opens the window; FILE.scl [FILE.kbm] imports a scale "
                      "into it once it shows."));
        parser.addOptions({listDestinations, listPresets, send, writeBank, kbm, to, instrument, slot, channel,
                           onlyChanges, mtsFormat, device, program, a4, selectProgram});
        parser.addPositionalArgument(QStringLiteral("FILE.scl"),
                                     Texts::tr("A scale to import into the window."),
                                     QStringLiteral("[FILE.scl [FILE.kbm]]"));
    }

    // Options that only make sense with --send.
    std::vector<const QCommandLineOption*> sendDetails() const {
        return {&kbm,       &to,     &instrument, &slot, &channel,      &onlyChanges,
                &mtsFormat, &device, &program,    &a4,   &selectProgram};
    }
    // Options that only make sense with the MIDI Tuning Standard.
    std::vector<const QCommandLineOption*> mtsDetails() const {
        return {&mtsFormat, &device, &program, &a4, &selectProgram};
    }
    // The requests of which one run carries out one.
    std::vector<const QCommandLineOption*> requests() const {
        return {&listDestinations, &listPresets, &send, &writeBank};
    }
};

// One line on stderr, prefixed with the program's name as the terminal shows errors. The
// reason may quote a file's name or content: its control characters never reach the terminal.
int fail(int code, const QString& reason) {
    const std::string line = std::string(programName) + ": " + escapedText(reason.toStdString()) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return code;
}

// What a MIDI failure code means, for a terminal line.
QString midiFailureMeaning(std::int32_t code) {
    switch (code) {
        case midi_error::noService:
            return Texts::tr("no MIDI service could be reached");
        case midi_error::destinationGone:
            return Texts::tr("the destination is no longer there");
        case midi_error::connectFailed:
            return Texts::tr("the messages did not reach the destination: our port was not connected to it");
        case midi_error::serviceStopped:
            return Texts::tr("the MIDI server went away");
        case midi_error::timedOut:
            return Texts::tr("the MIDI server does not answer (is it stopped or hung?)");
        case midi_error::notConfirmed:
            return Texts::tr("not confirmed: the destination went away");
        default:
            return Texts::tr("the MIDI service refused the messages");
    }
}

void printLine(const std::string& text) {
    // One destination a line, whatever its name holds.
    std::string line = escapedText(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// Parses the arguments, and refuses an option that takes one value given twice (a run sends
// one tuning to one place): a second --send must not quietly win over the first.
bool parsed(QCommandLineParser& parser, const Options& options, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        fail(exit_code::badArguments, parser.errorText());
        return false;
    }
    std::vector<const QCommandLineOption*> single = options.sendDetails();
    single.push_back(&options.send);
    single.push_back(&options.writeBank);
    for (const QCommandLineOption* option : single) {
        if (parser.values(*option).size() > 1) {
            fail(exit_code::badArguments,
                 Texts::tr("--%1 is given more than once; one run takes one").arg(option->names().first()));
            return false;
        }
    }
    return true;
}

// Qt's help names the program by argv[0], a full path when started through one; the usage
// lines here name it as it is typed, and the exit codes and two examples follow the options.
void printHelp(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const qsizetype usageEnd = text.indexOf(u'\n');
    text.replace(0, usageEnd < 0 ? 0 : usageEnd,
                 Texts::tr("Usage: %1 [FILE.scl [FILE.kbm]]\n"
                           "       %1 --send SOURCE --to NAME [options]\n"
                           "       %1 --list-destinations | --list-presets")
                     .arg(QString::fromLatin1(programName)));
    text += Texts::tr(
                "\nExit codes:\n"
                "  0  done: the window closed, or the request was carried out\n"
                "  1  understood but not carried out; one line on standard error says why\n"
                "  2  the command line was not understood\n"
                "\nExamples:\n"
                "  %1 rast.scl rast.kbm\n"
                "      opens the window and imports the scale with its keyboard mapping\n"
                "  %1 --send Bayati --to \"KRONOS:KRONOS MIDI 1 28:0\" --slot 3\n"
                "      writes the preset Bayati into user scale 3 of a Kronos 3, with no window\n")
                .arg(QString::fromLatin1(programName));
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// A server under load may answer a listing later than the window would wait; no window
// waits here, so a few more looks before an empty list is given as the answer.
constexpr int extraLooks = 4;

int listDestinations(const EditorEnvironment& environment) {
    MIDIManager midi(environment.makeMidiService());
    for (int look = 0; look < extraLooks && midi.refreshFailure() != 0; ++look) {
        midi.refresh();
    }
    if (midi.refreshFailure() != 0) {
        return fail(exit_code::failed, QString::fromStdString(midi.status()) + QStringLiteral(": ") +
                                           midiFailureMeaning(midi.refreshFailure()));
    }
    for (const std::string& name : midi.names()) {
        printLine(name);
    }
    std::fflush(stdout);
    return exit_code::done;
}

std::filesystem::path pathOf(const QString& file) { return pathFromName(file); }

// The library as the window and --send read it: the user's file, or the built-in list
// while there is none (or it holds no usable preset). A file that cannot be read is said.
int listPresets(const EditorEnvironment& environment) {
    std::vector<TuningPreset> presets = factoryPresets();
    if (environment.dataFolder) {
        const std::filesystem::path file = libraryFilePath(*environment.dataFolder);
        auto read = readLibraryFile(file);
        if (read.state == FileState::Damaged) {
            return fail(exit_code::failed,
                        Texts::tr("the preset library %1 cannot be read").arg(nameFromSystem(file.string())));
        }
        if (read.state == FileState::Read && !read.value.empty()) {
            presets = std::move(read.value);
        }
    }
    for (const TuningPreset& preset : presets) {
        printLine(preset.name);
    }
    // The maqam library after the user's list, always in the same order.
    for (const LibraryTuning& tuning : maqamLibrary()) {
        printLine(tuning.preset.name);
    }
    std::fflush(stdout);
    return exit_code::done;
}

// The twelve cents SOURCE names, or the reason it names none.
struct Tuning {
    std::vector<int> cents;
    QString failure;
    std::string name = {};  // what a bulk tuning dump calls it
    QString note = {};      // how a scale was laid on the keys, when the user should know
};

// A SOURCE written the way a file is (a folder, a file name's extension, or a file that is
// there): meant as a file rather than as a preset that happens to be missing.
bool looksLikeAFile(const QString& source) {
    static const QRegularExpression extension(QStringLiteral("^[^ ]+\\.[A-Za-z0-9]{1,5}$"));
    std::error_code error;
    return source.contains(u'/') || extension.match(source).hasMatch() ||
           std::filesystem::is_regular_file(pathOf(source), error);
}

// The presets --send takes, read as the window reads its library: the user's file, or the
// built-in list while there is none or it holds no usable preset. `unread`: the file is there
// but could not be read (damaged, or not one usable entry left). `root` is the tonic a window
// just opened would have, that of the library's first preset.
struct Library {
    std::vector<TuningPreset> presets = factoryPresets();
    bool unread = false;
    int root = 0;
};

Library readLibrary(const EditorEnvironment& environment) {
    Library library;
    if (!environment.dataFolder) {
        return library;
    }
    auto read = readLibraryFile(libraryFilePath(*environment.dataFolder));
    if (read.state == FileState::Damaged ||
        (read.state == FileState::Read && read.droppedEntries > 0 && read.value.empty())) {
        library.unread = true;
    } else if (read.state == FileState::Read && !read.value.empty()) {
        library.root = read.value.front().root;
        library.presets = std::move(read.value);
    }
    return library;
}

Tuning presetTuning(const Library& library, const QString& source) {
    const std::string name = source.toStdString();
    if (library.unread) {
        // Said before the built-in list is searched, so that a preset found there is not taken
        // for the user's own.
        fail(exit_code::done, Texts::tr("the preset library (presets.json) could not be read; "
                                        "looking for \"%1\" among the built-in presets")
                                  .arg(source));
    }
    // The maqam library after the user's presets: one of theirs with a library tuning's name is
    // the one meant.
    std::vector<TuningPreset> presets = library.presets;
    for (const LibraryTuning& tuning : maqamLibrary()) {
        presets.push_back(tuning.preset);
    }
    auto found = std::find_if(presets.begin(), presets.end(),
                              [&name](const TuningPreset& preset) { return preset.name == name; });
    // Named in another case ("bayati"): taken when exactly one preset has that name in any case.
    if (found == presets.end()) {
        const auto sameInAnyCase = [&source](const TuningPreset& preset) {
            return QString::fromStdString(preset.name).compare(source, Qt::CaseInsensitive) == 0;
        };
        found = std::find_if(presets.begin(), presets.end(), sameInAnyCase);
        if (found != presets.end() &&
            std::find_if(found + 1, presets.end(), sameInAnyCase) != presets.end()) {
            return {{},
                    Texts::tr("\"%1\" names more than one preset in another case; give its exact name")
                        .arg(source)};
        }
    }
    if (found == presets.end() && looksLikeAFile(source)) {
        return {{}, Texts::tr("\"%1\" is not a Scala scale (.scl) and no preset has that name").arg(source)};
    }
    if (found == presets.end()) {
        return {{}, Texts::tr("no preset named \"%1\" in the library").arg(source)};
    }
    if (found->cents.size() != 12) {
        return {{}, Texts::tr("the preset \"%1\" does not hold twelve notes").arg(source)};
    }
    return {found->cents, {}, found->name};
}

Tuning scalaTuning(const Library& library, const QString& scl, const std::optional<QString>& kbm) {
    ScalaImportResult result =
        importScalaFiles(pathOf(scl), kbm ? std::optional(pathOf(*kbm)) : std::nullopt, library.root);
    if (!result.tuning) {
        return {{}, QString::fromStdString(result.error)};
    }
    return {
        std::move(result.tuning->values),
        {},
        result.tuning->description,
        result.note.empty() ? QString() : scl + QStringLiteral(": ") + QString::fromStdString(result.note)};
}

// The program's own spelling of an instrument named in any case ("nautilus" is "Nautilus");
// a name that matches none is left as given, to be refused with the list of the others.
QString instrumentNamed(const QString& given) {
    for (const char* name : instrumentNames) {
        if (given.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
            return QString::fromUtf8(name);
        }
    }
    return given;
}

// The MIDI Tuning Standard's options as given, into `settings`; the reason they cannot be
// taken, or empty.
QString mtsSettingsFrom(const QCommandLineParser& parser, const Options& options,
                        const std::string& instrument, MtsSettings& settings) {
    if (!tunesAllNotesAtOnce(instrument)) {
        for (const QCommandLineOption* detail : options.mtsDetails()) {
            if (parser.isSet(*detail)) {
                return Texts::tr("--%1 goes with --instrument \"%2\"")
                    .arg(detail->names().first(),
                         QString::fromUtf8(midiTuningStandard.data(), qsizetype(midiTuningStandard.size())));
            }
        }
        return {};
    }
    // Named in any case, as --device takes ALL and --instrument nautilus.
    const QString format = parser.value(options.mtsFormat);
    if (!mtsFormatNamed(format.trimmed().toLower().toStdString(), settings.format)) {
        return Texts::tr("--mts-format takes scale2, scale1, note or bulk, not \"%1\"").arg(format);
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    const QString device = parser.value(options.device).trimmed();
    if (device.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0) {
        settings.device = mtsAllDevices;
    } else if (digits.match(device).hasMatch() && device.toInt() <= mtsLargestDevice) {
        settings.device = device.toInt();
    } else {
        return Texts::tr("--device takes all or a number from 0 to %1, not \"%2\"")
            .arg(mtsLargestDevice)
            .arg(parser.value(options.device));
    }
    const QString program = parser.value(options.program).trimmed();
    if (!digits.match(program).hasMatch() || program.toInt() > mtsLargestProgram) {
        return Texts::tr("--program takes a number from 0 to %1, not \"%2\"")
            .arg(mtsLargestProgram)
            .arg(parser.value(options.program));
    }
    settings.program = program.toInt();
    // A period is the decimal point whatever the locale says.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]*)?$"));
    const QString a4 = parser.value(options.a4).trimmed();
    const double hz = a4.toDouble();
    if (!decimal.match(a4).hasMatch() || hz < mtsLowestA4 || hz > mtsHighestA4) {
        return Texts::tr("--a4 takes a frequency from %1 to %2 Hz, not \"%3\"")
            .arg(mtsLowestA4)
            .arg(mtsHighestA4)
            .arg(parser.value(options.a4));
    }
    settings.a4 = hz;
    if (parser.isSet(options.selectProgram)) {
        static const QRegularExpression channelDigits(QStringLiteral("^[0-9]{1,2}$"));
        const QString channel = parser.value(options.selectProgram).trimmed();
        if (!channelDigits.match(channel).hasMatch() || channel.toInt() < 1 || channel.toInt() > 16) {
            return Texts::tr("--select-program takes a MIDI channel from 1 to 16, not \"%1\"")
                .arg(parser.value(options.selectProgram));
        }
        settings.selectProgramChannel = channel.toInt();
    }
    // The scale/octave forms carry no tuning program and no pitch: A4 is only their reference.
    if (settings.format == MtsFormat::octave2Byte || settings.format == MtsFormat::octave1Byte) {
        for (const QCommandLineOption* detail : {&options.program, &options.a4, &options.selectProgram}) {
            if (parser.isSet(*detail)) {
                return Texts::tr("--%1 goes with --mts-format note or bulk, not %2")
                    .arg(detail->names().first(),
                         QString::fromLatin1(mtsFormatName(settings.format).data(),
                                             qsizetype(mtsFormatName(settings.format).size())));
            }
        }
    }
    return {};
}

// Looks the destination `name` up alone (not in a list of all) and chooses it; exit_code::done
// when it is chosen, else the code of the failure said on stderr.
int chooseDestination(MIDIManager& midi, const QString& name) {
    const std::string destination = name.toStdString();
    bool found = midi.chooseNamed(destination);
    // Also a client just opened can be refused by a server under load: a few more looks
    // before the destination is called unknown.
    for (int look = 0; look < extraLooks && !found; ++look) {
        found = midi.chooseNamed(destination);
    }
    if (!found && midi.refreshFailure() != 0) {
        return fail(exit_code::failed, midiFailureMeaning(midi.refreshFailure()) + QStringLiteral(" (") +
                                           QString::fromStdString(midi.status()) + u')');
    }
    if (!found && midi.client() == 0) {
        return fail(exit_code::failed,
                    Texts::tr("no MIDI server answers: neither the ALSA sequencer nor a JACK server "
                              "could be reached"));
    }
    if (!found) {
        return fail(exit_code::failed,
                    Texts::tr("no MIDI destination named \"%1\" (see --list-destinations)").arg(name));
    }
    return exit_code::done;
}

// Taken is not yet sent: JACK writes the messages in its next cycles, and only while our port is
// connected to the destination. Success is reported once they were written.
int confirmDelivery(MIDIManager& midi) {
    if (const std::int32_t delivered = midi.finishSending(); delivered == midi_error::notConfirmed) {
        return fail(exit_code::failed, Texts::tr("MIDI send failed: %1").arg(midiFailureMeaning(delivered)));
    } else if (delivered != 0) {
        return fail(exit_code::failed, QString::fromStdString(midi.status()) + QStringLiteral(": ") +
                                           midiFailureMeaning(delivered));
    }
    return exit_code::done;
}

int writeBank(const QCommandLineParser& parser, const Options& options,
              const EditorEnvironment& environment) {
    for (const QCommandLineOption* detail : options.sendDetails()) {
        if (detail != &options.to && detail != &options.instrument && detail != &options.channel &&
            parser.isSet(*detail)) {
            return fail(exit_code::badArguments,
                        Texts::tr("--%1 does not go with --write-bank").arg(detail->names().first()));
        }
    }
    if (!parser.isSet(options.to)) {
        return fail(exit_code::badArguments,
                    Texts::tr("--write-bank needs --to NAME (see --list-destinations)"));
    }
    bool isNumber = false;
    const int channel = parser.value(options.channel).toInt(&isNumber);
    if (!isNumber || channel < firstGlobalChannel || channel > lastGlobalChannel) {
        return fail(exit_code::badArguments, Texts::tr("--channel takes a number from %1 to %2, not \"%3\"")
                                                 .arg(firstGlobalChannel)
                                                 .arg(lastGlobalChannel)
                                                 .arg(parser.value(options.channel)));
    }
    const bool targetGiven = parser.isSet(options.instrument) || parser.isSet(options.channel);
    const BankTarget target{instrumentNamed(parser.value(options.instrument)).toStdString(), channel};
    MIDIManager midi(environment.makeMidiService(), MIDIManager::Role::SendOnly);
    if (const int failed = chooseDestination(midi, parser.value(options.to)); failed != exit_code::done) {
        return failed;
    }
    const BankOutcome outcome =
        writeBankFile(parser.value(options.writeBank), target, targetGiven, midi, environment);
    if (!outcome.failure.isEmpty()) {
        return fail(exit_code::failed, outcome.failure);
    }
    return confirmDelivery(midi);
}

int send(const QCommandLineParser& parser, const Options& options, const EditorEnvironment& environment) {
    if (!parser.isSet(options.to)) {
        return fail(exit_code::badArguments, Texts::tr("--send needs --to NAME (see --list-destinations)"));
    }
    const QString instrument = instrumentNamed(parser.value(options.instrument));
    if (!isSupportedInstrument(instrument.toStdString())) {
        return fail(exit_code::failed, Texts::tr("unsupported instrument \"%1\" (choose one of %2)")
                                           .arg(instrument, options.supportedInstruments));
    }
    // Any whole number is one, however many digits it has; outside the slots it is out of range.
    const QString slotText = parser.value(options.slot).trimmed();
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(slotText).hasMatch()) {
        return fail(exit_code::badArguments,
                    Texts::tr("--slot takes a whole number, not \"%1\"").arg(parser.value(options.slot)));
    }
    bool fits = false;
    const int slot = slotText.toInt(&fits);
    if (!fits || slot < 0 || slot > largestSlot) {
        return fail(exit_code::badArguments,
                    Texts::tr("slot %1 is out of range (0 to %2)").arg(slotText).arg(largestSlot));
    }
    bool isNumber = false;
    const int channel = parser.value(options.channel).toInt(&isNumber);
    if (!isNumber || channel < firstGlobalChannel || channel > lastGlobalChannel) {
        return fail(exit_code::badArguments, Texts::tr("--channel takes a number from %1 to %2, not \"%3\"")
                                                 .arg(firstGlobalChannel)
                                                 .arg(lastGlobalChannel)
                                                 .arg(parser.value(options.channel)));
    }

    MtsSettings mts;
    if (const QString problem = mtsSettingsFrom(parser, options, instrument.toStdString(), mts);
        !problem.isEmpty()) {
        return fail(exit_code::badArguments, problem);
    }

    const QString source = parser.value(options.send);
    const bool scalaSource = isSclFile(pathOf(source));
    if (parser.isSet(options.kbm) && !scalaSource) {
        return fail(exit_code::badArguments, Texts::tr("--kbm goes with a .scl SOURCE"));
    }
    // The library as the window reads it, with its fallback to the built-in list; its first
    // preset's root is the tonic of a scale sent without a mapping, as for an import into a
    // window just opened. Only reading is done here.
    const Library library = readLibrary(environment);
    const Tuning tuning =
        scalaSource
            ? scalaTuning(library, source,
                          parser.isSet(options.kbm) ? std::optional(parser.value(options.kbm)) : std::nullopt)
            : presetTuning(library, source);
    if (!tuning.failure.isEmpty()) {
        return fail(exit_code::failed, tuning.failure);
    }

    MIDIManager midi(environment.makeMidiService(), MIDIManager::Role::SendOnly);
    if (const int failed = chooseDestination(midi, parser.value(options.to)); failed != exit_code::done) {
        return failed;
    }

    const std::uint64_t sentBefore = midi.messagesSent();
    const std::uint64_t failedBefore = midi.failedSends();
    midi.setMtsSettings(mts);
    if (parser.isSet(options.onlyChanges)) {
        sendOnlyChanges(tuning.cents, tuning.name, slot, {instrument.toStdString(), channel}, midi,
                        environment);
        if (midi.messagesSent() == sentBefore && midi.failedSends() == failedBefore) {
            return exit_code::done;  // the slot holds the tuning already: nothing to send
        }
    } else {
        midi.send(tuning.cents, slot, instrument.toStdString(), channel, tuning.name);
    }
    if (midi.failedSends() != failedBefore || midi.messagesSent() == sentBefore) {
        return fail(exit_code::failed, QString::fromStdString(midi.status()));
    }
    if (const int failed = confirmDelivery(midi); failed != exit_code::done) {
        return failed;
    }
    if (!tuning.note.isEmpty()) {
        fail(exit_code::done, tuning.note);
    }
    return exit_code::done;
}

}  // namespace

bool wantsTerminal(int argc, char* argv[]) {
    static const std::vector<std::string> terminalOptions = {"-h",
                                                             "-?",
                                                             "--help",
                                                             "--help-all",
                                                             "-v",
                                                             "--version",
                                                             "--list-destinations",
                                                             "--list-presets",
                                                             "--send",
                                                             "--to",
                                                             "--instrument",
                                                             "--slot",
                                                             "--kbm",
                                                             "--channel",
                                                             "--mts-format",
                                                             "--device",
                                                             "--program",
                                                             "--a4",
                                                             "--select-program",
                                                             "--write-bank",
                                                             "--only-changes"};
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--") {
            break;
        }
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            argument.resize(equals);
        }
        if (std::find(terminalOptions.begin(), terminalOptions.end(), argument) != terminalOptions.end()) {
            return true;
        }
    }
    return false;
}

int runTerminalRequest(const QStringList& arguments, const EditorEnvironment& environment) {
    QCommandLineParser parser;
    const Options options(parser);
    if (!parsed(parser, options, arguments)) {
        return exit_code::badArguments;
    }
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"))) {
        printHelp(parser);
        return exit_code::done;
    }
    if (parser.isSet(options.version)) {
        parser.showVersion();  // exits
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(
            exit_code::badArguments,
            Texts::tr("files to import open the window; they do not go with --send, --list-destinations or "
                      "--list-presets"));
    }
    const auto requests = options.requests();
    for (auto first = requests.begin(); first != requests.end(); ++first) {
        for (auto second = first + 1; second != requests.end(); ++second) {
            if (parser.isSet(**first) && parser.isSet(**second)) {
                return fail(exit_code::badArguments,
                            Texts::tr("--%1 and --%2 are separate requests")
                                .arg((*first)->names().first(), (*second)->names().first()));
            }
        }
    }
    if (parser.isSet(options.listDestinations)) {
        return listDestinations(environment);
    }
    if (parser.isSet(options.listPresets)) {
        return listPresets(environment);
    }
    if (parser.isSet(options.send)) {
        return send(parser, options, environment);
    }
    if (parser.isSet(options.writeBank)) {
        return writeBank(parser, options, environment);
    }
    for (const QCommandLineOption* detail : options.sendDetails()) {
        if (parser.isSet(*detail)) {
            return fail(exit_code::badArguments,
                        Texts::tr("--%1 goes with --send").arg(detail->names().first()));
        }
    }
    return exit_code::done;
}

std::optional<QStringList> filesToOpen(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options(parser);
    if (!parsed(parser, options, arguments)) {
        return std::nullopt;
    }
    // The window imports one scale with at most one mapping, as from its Import… dialog;
    // anything else is refused here, before a window shows what the files were not.
    const QStringList files = parser.positionalArguments();
    int scales = 0;
    int mappings = 0;
    for (const QString& file : files) {
        if (isSclFile(pathOf(file))) {
            ++scales;
        } else if (isKbmFile(pathOf(file))) {
            ++mappings;
        } else {
            fail(exit_code::badArguments,
                 Texts::tr("\"%1\" is not a Scala file; the window imports FILE.scl [FILE.kbm]").arg(file));
            return std::nullopt;
        }
    }
    if (files.size() > 2) {
        fail(exit_code::badArguments, Texts::tr("at most two files: FILE.scl [FILE.kbm]"));
        return std::nullopt;
    }
    if (scales > 1) {
        fail(exit_code::badArguments,
             Texts::tr("two scales given; the window imports one FILE.scl, with at most one FILE.kbm"));
        return std::nullopt;
    }
    if (mappings > 1) {
        fail(exit_code::badArguments,
             Texts::tr("two keyboard mappings given; the window imports one FILE.scl with one FILE.kbm"));
        return std::nullopt;
    }
    if (mappings == 1 && scales == 0) {
        fail(exit_code::badArguments,
             Texts::tr("a keyboard mapping (.kbm) maps a scale; name the scale too: FILE.scl FILE.kbm"));
        return std::nullopt;
    }
    return files;
}

QStringList systemArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << nameFromSystem(argv[i]);
    }
    return arguments;
}

void printFatal(const QString& message) { fail(exit_code::failed, message); }

int reportFailure(int code, const QString& reason) {
    QString line = reason;
    line.remove(QChar(0x2068)).remove(QChar(0x2069));
    return fail(code, line);
}

int startWithoutDisplay(const QStringList& arguments) {
    if (!filesToOpen(arguments)) {
        return exit_code::badArguments;
    }
    return fail(exit_code::failed,
                Texts::tr("cannot open a window: no display; without one, send a tuning with "
                          "--send SOURCE --to NAME (see --help)"));
}

}  // namespace velqora
