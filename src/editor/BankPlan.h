#pragma once

#include <QObject>
#include <filesystem>
#include <optional>
#include <string>

#include "model/UserScaleBank.h"

namespace velqora {

// The sixteen scales a player prepares for the instrument before writing them: it starts as
// what the instrument is known to hold, takes tunings slot by slot, and is saved to and opened
// from a bank file of ours, so that a second instrument gets the same sixteen.
class BankPlan : public QObject {
    Q_OBJECT
  public:
    explicit BankPlan(QObject* parent = nullptr);

    const UserScaleBank& scales() const { return scales_; }
    // Starts again from `known` (what the remembered bank holds).
    void reset(const UserScaleBank& known);
    void put(int slot, UserScale scale);
    void clear(int slot);

    // Writes the plan as a bank file; nullopt on success, else what failed.
    std::optional<std::string> save(const std::filesystem::path& file, const std::string& name,
                                    const std::string& instrument, int channel) const;
    // Takes the bank of `file`; a file that is not one changes nothing and says why.
    std::optional<std::string> open(const std::filesystem::path& file);
    // The name of the bank file last saved or opened (empty at first).
    const std::string& name() const { return name_; }

  signals:
    void changed();

  private:
    UserScaleBank scales_;
    std::string name_;
};

}  // namespace velqora
