#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/UserScaleBank.h"

namespace velqora {

class LatestFileWriter;

// What this program has written into each instrument's sixteen user scales, for each model and
// Global MIDI Channel: the instrument never answers, so this is the only record of what a slot
// holds. Kept in user-scales.json in the data folder, written on a thread of its own after
// every change; a file that cannot be read is kept, and set aside before the first write.
class BankStore : public QObject {
    Q_OBJECT
  public:
    // Reads the file at once; without a data folder nothing is kept between runs.
    explicit BankStore(std::optional<std::filesystem::path> dataFolder, QObject* parent = nullptr);
    ~BankStore() override;

    // The bank of `key`; every slot empty when nothing was written there from here.
    const UserScaleBank& bank(const BankKey& key) const;
    // A note written by a live edit or a send: the slot's other notes stay as they were known.
    void setNote(const BankKey& key, int slot, int note, int cents, const std::string& name, int root);
    // A whole scale written (or `scale` nullopt: nothing known of the slot any more).
    void setScale(const BankKey& key, int slot, std::optional<UserScale> scale);

    // Why the file was not taken at start (empty when it was, or when there was none).
    const std::string& notice() const { return notice_; }
    // The failure of the last write, empty after one that succeeded.
    std::string lastFailure() const;
    // Waits until what was changed is on disk.
    void flush();

  signals:
    void changed();
    // Something the memory area should say about the file: it could not be moved aside before a
    // write, or a write failed (said once for each reason).
    void fileNotice(const std::string& text);

  private:
    UserScaleBank& bankFor(const BankKey& key);
    void save();
    void showWriteOutcome(const std::optional<std::string>& failure);

    std::optional<std::filesystem::path> file_;
    std::vector<RememberedBank> banks_;
    bool damagedOnDisk_ = false;
    std::string notice_;
    std::string failure_;
    std::string failureShown_;
    std::unique_ptr<LatestFileWriter> writer_;
};

}  // namespace velqora
