#include "editor/BankStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

#include "model/LatestFileWriter.h"
#include "model/TuningFiles.h"

namespace velqora {

namespace {

const UserScaleBank emptyBank{};

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::BankStore)
};

bool isSlot(int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < userScaleCount; }

}  // namespace

BankStore::BankStore(std::optional<std::filesystem::path> dataFolder, QObject* parent) : QObject(parent) {
    if (!dataFolder) {
        return;
    }
    file_ = bankStoreFilePath(*dataFolder);
    std::string text;
    switch (readSmallFile(*file_, largestBankFile, text)) {
        case SmallFileRead::Absent:
            return;
        case SmallFileRead::Read:
            if (auto banks = decodeBankStore(text)) {
                banks_ = std::move(*banks);
                return;
            }
            break;
        case SmallFileRead::Failed:
            break;
    }
    damagedOnDisk_ = true;
    notice_ = Texts::tr(
                  "user-scales.json could not be read; it is kept and will be set aside "
                  "as user-scales.json.damaged-\u2026 at the next write")
                  .toStdString();
}

BankStore::~BankStore() = default;

const UserScaleBank& BankStore::bank(const BankKey& key) const {
    const auto found = std::find_if(banks_.begin(), banks_.end(),
                                    [&key](const RememberedBank& bank) { return bank.key == key; });
    return found == banks_.end() ? emptyBank : found->scales;
}

UserScaleBank& BankStore::bankFor(const BankKey& key) {
    const auto found = std::find_if(banks_.begin(), banks_.end(),
                                    [&key](const RememberedBank& bank) { return bank.key == key; });
    if (found != banks_.end()) {
        return found->scales;
    }
    banks_.push_back({key, {}});
    return banks_.back().scales;
}

void BankStore::setNote(const BankKey& key, int slot, int note, int cents, const std::string& name,
                        int root) {
    if (!isSlot(slot) || note < 0 || note > 11) {
        return;
    }
    auto& scale = bankFor(key)[static_cast<std::size_t>(slot)];
    const int known = std::clamp(cents, -99, 99);
    if (scale && scale->cents[static_cast<std::size_t>(note)] == known && scale->name == name) {
        return;  // a whole send of what the slot holds already changes nothing here
    }
    if (!scale) {
        scale = UserScale{.name = name, .root = std::clamp(root, 0, 11), .cents = {}};
    }
    scale->name = name;
    scale->cents[static_cast<std::size_t>(note)] = known;
    save();
    emit changed();
}

void BankStore::setScale(const BankKey& key, int slot, std::optional<UserScale> scale) {
    if (!isSlot(slot)) {
        return;
    }
    auto& stored = bankFor(key)[static_cast<std::size_t>(slot)];
    if (stored == scale) {
        return;
    }
    stored = std::move(scale);
    save();
    emit changed();
}

std::string BankStore::lastFailure() const {
    if (writer_) {
        if (auto failure = writer_->lastFailure()) {
            return *failure;
        }
    }
    return failure_;
}

void BankStore::flush() {
    if (writer_) {
        writer_->flush();
    }
}

void BankStore::showWriteOutcome(const std::optional<std::string>& failure) {
    if (!failure) {
        failureShown_.clear();
        return;
    }
    const std::string text =
        Texts::tr("user-scales.json could not be saved (%1); it is tried again at the next write")
            .arg(QString::fromStdString(*failure))
            .toStdString();
    if (text != failureShown_) {
        failureShown_ = text;
        emit fileNotice(text);
    }
}

void BankStore::save() {
    if (!file_) {
        return;
    }
    if (damagedOnDisk_) {
        // The damaged file is the one a link points to; the link itself stays where it is.
        const std::filesystem::path target = resolveFileLinks(*file_);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) &&
            !moveDamagedFileAside(target)) {
            failure_ = Texts::tr("could not move the damaged user-scales.json aside").toStdString();
            if (failure_ != failureShown_) {
                failureShown_ = failure_;
                emit fileNotice(failure_);
            }
            return;  // never written over
        }
        damagedOnDisk_ = false;
        notice_.clear();
        failure_.clear();
    }
    if (!writer_) {
        // Told on the writer's thread, shown on this one.
        writer_ =
            std::make_unique<LatestFileWriter>(*file_, [this](const std::optional<std::string>& failure) {
                QMetaObject::invokeMethod(
                    this, [this, failure] { showWriteOutcome(failure); }, Qt::QueuedConnection);
            });
    }
    writer_->post(encodeBankStore(banks_));
}

}  // namespace velqora
