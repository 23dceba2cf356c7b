#include "editor/BankPlan.h"

#include <QCoreApplication>

#include "model/TuningFiles.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::BankPlan)
};

bool isSlot(int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < userScaleCount; }

}  // namespace

BankPlan::BankPlan(QObject* parent) : QObject(parent) {}

void BankPlan::reset(const UserScaleBank& known) {
    scales_ = known;
    emit changed();
}

void BankPlan::put(int slot, UserScale scale) {
    if (isSlot(slot)) {
        scales_[static_cast<std::size_t>(slot)] = std::move(scale);
        emit changed();
    }
}

void BankPlan::clear(int slot) {
    if (isSlot(slot)) {
        scales_[static_cast<std::size_t>(slot)].reset();
        emit changed();
    }
}

std::optional<std::string> BankPlan::save(const std::filesystem::path& file, const std::string& name,
                                          const std::string& instrument, int channel) const {
    const BankFile bank{.name = name, .instrument = instrument, .channel = channel, .scales = scales_};
    return writeFileAtomically(file, encodeBankFile(bank));
}

std::optional<std::string> BankPlan::open(const std::filesystem::path& file) {
    std::string text;
    switch (readSmallFile(file, largestBankFile, text)) {
        case SmallFileRead::Absent:
            return Texts::tr("there is no such file").toStdString();
        case SmallFileRead::Failed:
            return Texts::tr("it could not be read").toStdString();
        case SmallFileRead::Read:
            break;
    }
    std::string error;
    auto bank = decodeBankFile(text, error);
    if (!bank) {
        return error;
    }
    scales_ = std::move(bank->scales);
    name_ = std::move(bank->name);
    emit changed();
    return std::nullopt;
}

}  // namespace velqora
