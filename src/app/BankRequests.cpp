#include "app/BankRequests.h"

#include <QCoreApplication>
#include <QFile>
#include <thread>

#include "editor/BankPlan.h"
#include "editor/BankStore.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::BankRequests)
};

// A KORG user-scale message's time on a 31,250-baud cable, with a margin: a terminal request
// has no window to keep responsive, so it waits between messages itself.
constexpr auto messageGap = std::chrono::microseconds(4480 + 520);

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace

BankOutcome writeBankFile(const QString& file, BankTarget target, bool targetGiven, MIDIManager& midi,
                          const EditorEnvironment& environment) {
    BankPlan plan;
    if (auto failure = plan.open(std::filesystem::path(QFile::encodeName(file).toStdString()))) {
        return {Texts::tr("cannot write the bank \"%1\": %2").arg(file, QString::fromStdString(*failure)),
                {}};
    }
    if (!targetGiven) {
        // The bank names the instrument and channel it was saved for.
        std::string error;
        std::string text;
        readSmallFile(std::filesystem::path(QFile::encodeName(file).toStdString()), largestBankFile, text);
        if (auto bank = decodeBankFile(text, error)) {
            target = {bank->instrument, bank->channel};
        }
    }
    if (!isSupportedInstrument(target.instrument) || tunesAllNotesAtOnce(target.instrument)) {
        return {Texts::tr("user scales are written to Kronos 2, Kronos 3 and Nautilus, not \"%1\"")
                    .arg(QString::fromStdString(target.instrument)),
                {}};
    }
    BankStore store(environment.dataFolder);
    const std::uint32_t destination = midi.selectedDestination();
    QStringList written;
    for (std::size_t slot = 0; slot < userScaleCount; ++slot) {
        const auto& scale = plan.scales()[slot];
        if (!scale) {
            continue;
        }
        const std::vector<int> values = scale->values();
        for (int note = 0; note < 12; ++note) {
            const std::uint64_t failedBefore = midi.failedSends();
            midi.writeUserScaleNote(destination, values, note, static_cast<int>(slot), target.instrument,
                                    target.channel, scale->name);
            if (midi.failedSends() != failedBefore) {
                return {QString::fromStdString(midi.status()), written.join(QStringLiteral(", "))};
            }
            std::this_thread::sleep_for(messageGap);
        }
        store.setScale({target.instrument, target.channel}, static_cast<int>(slot), scale);
        written << twoDigits(static_cast<int>(slot));
    }
    if (written.isEmpty()) {
        return {Texts::tr("the bank \"%1\" has no scale to write").arg(file), {}};
    }
    return {{}, written.join(QStringLiteral(", "))};
}

BankOutcome sendOnlyChanges(const std::vector<int>& cents, const std::string& name, int slot,
                            const BankTarget& target, MIDIManager& midi,
                            const EditorEnvironment& environment) {
    if (tunesAllNotesAtOnce(target.instrument)) {
        // One message carries all twelve: there is nothing smaller to send.
        midi.send(cents, slot, target.instrument, target.channel, name);
        return {};
    }
    BankStore store(environment.dataFolder);
    const auto& known = store.bank({target.instrument, target.channel})[static_cast<std::size_t>(slot)];
    QStringList sent;
    const std::uint32_t destination = midi.selectedDestination();
    for (int note = 0; note < 12; ++note) {
        const int value = std::clamp(cents[static_cast<std::size_t>(note)], -99, 99);
        if (known && known->cents[static_cast<std::size_t>(note)] == value) {
            continue;
        }
        midi.sendNoteTo(destination, cents, note, slot, target.instrument, target.channel, name);
        store.setNote({target.instrument, target.channel}, slot, note, value, name, 0);
        sent << QString::number(note);
    }
    return {{}, sent.join(QStringLiteral(", "))};
}

}  // namespace velqora
