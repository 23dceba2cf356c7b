#include "editor/BankWriter.h"

#include <QCoreApplication>
#include <QString>

#include "editor/BankStore.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"

namespace velqora {

namespace {

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace

std::chrono::milliseconds BankWriter::gap(std::chrono::microseconds period) {
    return std::chrono::ceil<std::chrono::milliseconds>(wireTime + period);
}

BankWriter::BankWriter(MIDIManager& midi, BankStore& store, RunLater runLater, QObject* parent)
    : QObject(parent), midi_(midi), store_(store), runLater_(std::move(runLater)) {}

bool BankWriter::start(const UserScaleBank& bank, const std::string& instrument, int channel) {
    if (writing_) {
        return false;
    }
    if (!isSupportedInstrument(instrument) || tunesAllNotesAtOnce(instrument)) {
        midi_.setStatus(tr("User scales are written to Kronos 2, Kronos 3 and Nautilus").toStdString());
        return false;
    }
    std::vector<int> filled;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (bank[i]) {
            filled.push_back(static_cast<int>(i));
        }
    }
    if (filled.empty()) {
        midi_.setStatus(tr("No scale to write: put a tuning into a slot first").toStdString());
        return false;
    }
    destination_ = midi_.selectedDestination();
    if (destination_ == 0) {
        midi_.setStatus(tr("Select a MIDI destination first.").toStdString());
        return false;
    }
    bank_ = bank;
    instrument_ = instrument;
    channel_ = channel;
    slots_ = std::move(filled);
    slotAt_ = 0;
    noteAt_ = 0;
    written_.clear();
    gap_ = gap(midi_.period());
    writing_ = true;
    step(++run_);
    return true;
}

void BankWriter::cancel() {
    if (!writing_) {
        return;
    }
    ++run_;
    const QString status =
        written_.empty() ? tr("Writing cancelled: no scale was written completely")
        : written_.size() == 1
            ? tr("Writing cancelled after Scale %1").arg(QString::fromStdString(writtenList()))
            : tr("Writing cancelled after %1 scales: %2")
                  .arg(written_.size())
                  .arg(QString::fromStdString(writtenList()));
    finish(status.toStdString());
}

void BankWriter::step(std::uint64_t run) {
    if (run != run_ || !writing_) {
        return;
    }
    const int slot = slots_[slotAt_];
    if (noteAt_ == 0) {
        progress_ = tr("Writing Scale %1 of 16\u2026").arg(twoDigits(slot)).toStdString();
        emit changed();
    }
    const UserScale& scale = *bank_[static_cast<std::size_t>(slot)];
    const std::vector<int> values = scale.values();
    const std::uint64_t failedBefore = midi_.failedSends();
    midi_.writeUserScaleNote(destination_, values, noteAt_, slot, instrument_, channel_, scale.name);
    if (midi_.failedSends() != failedBefore) {
        const QString failure = QString::fromStdString(midi_.status());
        finish(tr("Writing stopped at Scale %1: %2").arg(twoDigits(slot), failure).toStdString());
        return;
    }
    if (++noteAt_ == 12) {
        store_.setScale({instrument_, channel_}, slot, scale);
        written_.push_back(slot);
        noteAt_ = 0;
        if (++slotAt_ == slots_.size()) {
            const QString list = QString::fromStdString(writtenList());
            finish((written_.size() == 1 ? tr("Wrote Scale %1").arg(list)
                                         : tr("Wrote %1 scales: %2").arg(written_.size()).arg(list))
                       .toStdString());
            return;
        }
    }
    runLater_(gap_, [this, run] { step(run); });
}

void BankWriter::finish(const std::string& status) {
    writing_ = false;
    progress_.clear();
    midi_.setStatus(status);
    emit changed();
}

std::string BankWriter::writtenList() const {
    QStringList names;
    for (const int slot : written_) {
        names << twoDigits(slot);
    }
    return names.join(QStringLiteral(", ")).toStdString();
}

}  // namespace velqora
