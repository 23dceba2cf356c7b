#include "editor/MidiBindings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>

#include "model/NoteNames.h"

namespace velqora {

namespace {

constexpr int crossing = 64;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::MidiControl)
};

const std::array<const char*, boundActionCount> actionKeys = {
    "memory1", "memory2", "memory3",    "memory4",        "memory5", "memory6",
    "memory7", "memory8", "nextMemory", "previousMemory", "compare"};

const char* kindWord(MidiControl::Kind kind) {
    switch (kind) {
        case MidiControl::Kind::ControlChange:
            return "cc";
        case MidiControl::Kind::Note:
            return "note";
        case MidiControl::Kind::ProgramChange:
            return "program";
    }
    return "cc";
}

std::optional<MidiControl> controlFromText(const std::string& text) {
    char kind[16] = {};
    int channel = 0;
    int number = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%15[a-z]:%d:%d%c", kind, &channel, &number, &rest) != 3 || channel < 1 ||
        channel > 16 || number < 0 || number > 127) {
        return std::nullopt;
    }
    const std::string word = kind;
    for (const auto candidate :
         {MidiControl::Kind::ControlChange, MidiControl::Kind::Note, MidiControl::Kind::ProgramChange}) {
        if (word == kindWord(candidate)) {
            return MidiControl{candidate, channel, number};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string MidiControl::text() const {
    QString what;
    switch (kind) {
        case Kind::ControlChange:
            what = Texts::tr("CC %1").arg(number);
            break;
        case Kind::Note: {
            // Middle C, key 60, is C4.
            const std::string_view pitch = noteNames[static_cast<std::size_t>(number % 12)];
            const auto name = QString::fromUtf8(pitch.data(), static_cast<qsizetype>(pitch.size()));
            what = Texts::tr("Note %1%2").arg(name).arg(number / 12 - 1);
            break;
        }
        case Kind::ProgramChange:
            what = Texts::tr("Program %1").arg(number + 1);
            break;
    }
    return Texts::tr("%1 \u00B7 Ch %2").arg(what).arg(channel).toStdString();
}

MidiBindings::MidiBindings(QObject* parent) : QObject(parent) {}

void MidiBindings::publishBound() {
    bound_->clear();
    for (const auto& binding : bindings_) {
        if (binding) {
            bound_->set(static_cast<BoundControls::Kind>(binding->kind), binding->channel, binding->number,
                        true);
        }
    }
}

std::string MidiBindings::actionKey(int action) {
    return action >= 0 && action < boundActionCount ? actionKeys[static_cast<std::size_t>(action)] : "";
}

void MidiBindings::learn(int action) {
    if (action < 0 || action >= boundActionCount) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        learning_ = action;
    }
    emit changed();
}

void MidiBindings::stopLearning() {
    {
        const std::lock_guard lock(mutex_);
        if (!learning_) {
            return;
        }
        learning_.reset();
    }
    emit changed();
}

std::optional<int> MidiBindings::learning() const {
    const std::lock_guard lock(mutex_);
    return learning_;
}

void MidiBindings::forget(int action) {
    if (action < 0 || action >= boundActionCount) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        bindings_[static_cast<std::size_t>(action)].reset();
        publishBound();
        if (learning_ == action) {
            learning_.reset();
        }
    }
    emit changed();
}

std::optional<MidiControl> MidiBindings::binding(int action) const {
    if (action < 0 || action >= boundActionCount) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    return bindings_[static_cast<std::size_t>(action)];
}

bool MidiBindings::anyBound() const {
    const std::lock_guard lock(mutex_);
    for (const auto& binding : bindings_) {
        if (binding) {
            return true;
        }
    }
    return false;
}

std::optional<MidiControl> MidiBindings::controlOf(MidiNoteEvent event) {
    const int channel = (event.status & 0x0F) + 1;
    switch (event.status & 0xF0) {
        case 0xB0:
            return MidiControl{MidiControl::Kind::ControlChange, channel, event.key & 0x7F};
        case 0x80:
        case 0x90:
            return MidiControl{MidiControl::Kind::Note, channel, event.key & 0x7F};
        case 0xC0:
            return MidiControl{MidiControl::Kind::ProgramChange, channel, event.key & 0x7F};
        default:
            return std::nullopt;
    }
}

void MidiBindings::post(std::function<void()> task) {
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

bool MidiBindings::take(MidiNoteEvent event) {
    const auto control = controlOf(event);
    if (!control) {
        return false;
    }
    const bool isCc = control->kind == MidiControl::Kind::ControlChange;
    const bool isNoteOn = (event.status & 0xF0) == 0x90;
    const std::lock_guard lock(mutex_);
    std::uint8_t& last = lastValue_[static_cast<std::size_t>(control->channel - 1) * 128 +
                                    static_cast<std::size_t>(control->number)];
    const std::uint8_t before = last;
    if (isCc) {
        last = event.velocity;
    }
    if (learning_ && (control->kind != MidiControl::Kind::Note || isNoteOn)) {
        const int action = *learning_;
        learning_.reset();
        // A control bound elsewhere moves here: one control sets off one action.
        for (auto& binding : bindings_) {
            if (binding == control) {
                binding.reset();
            }
        }
        bindings_[static_cast<std::size_t>(action)] = control;
        publishBound();
        post([this] { emit changed(); });
        return true;
    }
    for (std::size_t action = 0; action < bindings_.size(); ++action) {
        if (bindings_[action] != control) {
            continue;
        }
        const bool acts = isCc ? before < crossing && event.velocity >= crossing
                               : control->kind == MidiControl::Kind::ProgramChange || isNoteOn;
        if (acts) {
            post([this, action = static_cast<int>(action)] { emit triggered(action); });
        }
        return true;  // the bound control's other messages (its release, its pedal up) are its own too
    }
    return false;
}

nlohmann::json MidiBindings::toJson() const {
    nlohmann::json object = nlohmann::json::object();
    const std::lock_guard lock(mutex_);
    for (std::size_t action = 0; action < bindings_.size(); ++action) {
        if (const auto& control = bindings_[action]) {
            object[actionKeys[action]] = std::string(kindWord(control->kind)) + ":" +
                                         std::to_string(control->channel) + ":" +
                                         std::to_string(control->number);
        }
    }
    return object;
}

void MidiBindings::fromJson(const nlohmann::json& value) {
    if (!value.is_object()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t action = 0; action < bindings_.size(); ++action) {
            const auto found = value.find(actionKeys[action]);
            bindings_[action] = found != value.end() && found->is_string()
                                    ? controlFromText(found->get<std::string>())
                                    : std::nullopt;
        }
        publishBound();
    }
    emit changed();
}

}  // namespace velqora
