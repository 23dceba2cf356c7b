#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "MidiService.h"
#include "midi/MtsMessages.h"

namespace velqora {

// The one long-lived link to the MIDI service: destinations, selection, status text, sends.
// `names`, `endpoints`, `selected` and `status` are observable: every assignment emits
// `changed` with the field, and the views redraw from it.
class MIDIManager : public QObject {
    Q_OBJECT
  public:
    enum class Field { Names, Endpoints, Selected, Status };
    Q_ENUM(Field)

    // What the manager is made for. Editing: "MIDI IN" beside "MIDI OUT" and the destinations
    // listed at once. SendOnly (one request that sends and ends): "MIDI OUT" alone, nothing
    // listed; the destination is found by its name (chooseNamed).
    enum class Role { Editing, SendOnly };
    // Waiting: the client, its ports and the first list are made before the constructor
    // returns. InBackground (a window, which shows first): the service makes them on its own
    // thread and the list arrives afterwards on this thread, as `changed` tells; until then
    // nothing is listed and a send to no destination is refused as with none. When the list
    // does not come within the service's bound, `status` says "MIDI refresh failed (-7)", and a
    // list that comes later is still taken.
    enum class Start { Waiting, InBackground };

    // Creates the client "VELQORA" and the port "MIDI OUT", then refreshes once.
    explicit MIDIManager(std::unique_ptr<MidiService> service, QObject* parent = nullptr);
    MIDIManager(std::unique_ptr<MidiService> service, Role role, QObject* parent = nullptr);
    MIDIManager(std::unique_ptr<MidiService> service, Role role, Start start, QObject* parent = nullptr);
    ~MIDIManager() override;

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::uint32_t>& endpoints() const { return endpoints_; }
    int selected() const { return selected_; }
    const std::string& status() const { return status_; }
    std::uint32_t client() const { return client_; }
    std::uint32_t port() const { return port_; }

    // Stores and notifies, and has the service make the port ready for that destination
    // without waiting for it: sends nothing, does not refresh, leaves `status` alone.
    void setSelected(int index);
    void setStatus(const std::string& text);

    // 0 <= selected < endpoints: what the header pill shows as "MIDI READY".
    bool hasValidSelection() const;
    // The reference of the selected destination, or 0 when the selection names none.
    std::uint32_t selectedDestination() const;

    // Re-reads the destinations. When the service does not answer in time, the list stays as
    // it was and `status` says "MIDI refresh failed (-7)".
    void refresh();
    // Looks up the destination `name` alone and selects it: `names` and `endpoints` then hold
    // that one. False when there is none, with the list left as it was; when the service did
    // not answer in time `refreshFailure` and `status` say so as after a refresh.
    bool chooseNamed(const std::string& name);

    // Notes a controller plays into "MIDI IN" (made with "MIDI OUT", in the same client) go to
    // `handler` on the MIDI service's thread, never the caller's, while listening is on.
    void setNoteHandler(MidiNoteHandler handler);
    void setInputListening(bool listening);
    // The controls bound to the program's own actions see every message first, on the same
    // thread; one that `handler` takes (returns true for) goes no further. The input is listened
    // to while the sound or the controls want it.
    void setControlHandler(std::function<bool(MidiNoteEvent)> handler);
    void setControlListening(bool listening);
    // The failure code of the last refresh (the service did not answer in time), 0 when it
    // listed the destinations.
    std::int32_t refreshFailure() const { return refreshFailure_; }
    // The failure code of the last send that failed, until a send succeeds, another
    // destination is chosen or the list is read again; 0 otherwise. The header shows it.
    std::int32_t sendFailure() const { return sendFailure_; }
    // "MIDI send failed: the destination is gone (-3)": what the status says for `code`.
    static std::string sendFailedText(std::int32_t code);
    // One pitch class of a KORG user scale, to the selected destination. The MIDI Tuning
    // Standard has no message for one pitch class alone and is refused here: see sendNoteTo.
    void sendNote(int note, int cents, int slot, const std::string& instrument, int channel = 1);
    // A live change of `note` in `scale`, to `destination` (a reference from `endpoints`, 0 =
    // none) whatever is selected now, so a change made for one destination still reaches it
    // after the selection moved. KORG instruments get scale[note] written into `slot`; the MIDI
    // Tuning Standard gets all twelve values in one message and the slot does not apply.
    // For the MIDI Tuning Standard the form decides (mtsLiveEditMessages): all twelve values,
    // or the keys of `note` alone in a single-note change.
    // `channel` (1..16) is the KORG instrument's Global MIDI Channel; see hasGlobalChannel.
    void sendNoteTo(std::uint32_t destination, const std::vector<int>& scale, int note, int slot,
                    const std::string& instrument, int channel = 1, std::string_view name = {});
    // The whole scale to the selected destination: twelve messages into `slot`, back to back,
    // or the MIDI Tuning Standard's messages in the chosen form. `name` is what a bulk dump
    // calls the tuning.
    void send(const std::vector<int>& scale, int slot, const std::string& instrument, int channel = 1,
              std::string_view name = {});
    // One note of many written into a KORG user scale (`scale[note]` into `slot`), spaced so that
    // a 5-pin MIDI interface is never handed more than its cable carries (MidiService::sendSpaced).
    void writeUserScaleNote(std::uint32_t destination, const std::vector<int>& scale, int note, int slot,
                            const std::string& instrument, int channel, std::string_view name = {});

    // The form, device, program and A4 of the MIDI Tuning Standard sends that follow.
    const MtsSettings& mtsSettings() const { return mtsSettings_; }
    void setMtsSettings(const MtsSettings& settings) { mtsSettings_ = settings; }

    // How the tuning's maqam spells each pitch class, with letters ("E½♭"; empty for a key it
    // does not spell): the status text names a sent note so, in the naming the user chose.
    void setSpelledNames(const std::array<std::string, 12>& names) { spelledNames_ = names; }

    // Since the manager was made: messages the service took, and messages that did not go
    // out (refused by the service, or not sent for want of an instrument, a destination or a
    // valid note or slot). Compared before and after a send, they tell whether every message
    // went out without reading the status text.
    std::uint64_t messagesSent() const { return messagesSent_; }
    std::uint64_t failedSends() const { return failedSends_; }

    // A send the service took may still be on its way (JACK writes it in its next cycle, while
    // connected to the destination). Shortly after a send the manager looks whether everything
    // went out, and one that did not counts as failed and sets `status`, as a refused send
    // does. This waits for that outcome now, at most the service's bound: 0 when everything
    // taken went out, else the failure code (a terminal request before it ends).
    std::int32_t finishSending();

    // The service's period (JACK's), by which a message handed over may leave late; zero elsewhere.
    std::chrono::microseconds period() const {
        return service_ ? service_->period() : std::chrono::microseconds(0);
    }

    // All Notes Off and All Sound Off on all sixteen channels to the selected destination.
    void sendAllNotesOff();

  signals:
    void changed(velqora::MIDIManager::Field field);
    // One note of a KORG user scale was taken by the service for `destination`: `slot` of
    // `instrument` on `channel` now holds `cents` for `note`, in the tuning called `name`.
    void userScaleNoteSent(const std::string& instrument, int channel, int slot, int note, int cents,
                           const std::string& name);

  private:
    void sendUserScaleNote(std::uint32_t destination, int note, int cents, int slot,
                           const std::string& instrument, int channel, std::string_view name = {},
                           bool spaced = false);
    void applyListening();
    void listInBackground();
    void takeListing(std::vector<ListedDestination> listed);
    void showRefreshFailure();
    void sendMts(std::uint32_t destination, const std::vector<std::vector<std::uint8_t>>& messages,
                 const std::string& doneText);
    void report(std::int32_t result, const std::string& doneText);
    void reportFailure(std::int32_t result);
    void forgetMissingDestination();
    void connectSelected();
    void watchDelivery();
    void checkDelivery();

    QString displayedNote(int note) const;
    std::array<std::string, 12> spelledNames_;

    std::unique_ptr<MidiService> service_;
    // The handler the input port's notes go to; read on the service's thread.
    struct NoteSink {
        std::mutex mutex;
        MidiNoteHandler handler;
        std::function<bool(MidiNoteEvent)> controls;
    };
    bool soundListening_ = false;
    bool controlListening_ = false;
    bool listening_ = false;
    std::shared_ptr<NoteSink> noteSink_ = std::make_shared<NoteSink>();
    std::vector<std::string> names_;
    std::vector<std::uint32_t> endpoints_;
    int selected_ = 0;
    std::string status_ = "Ready";
    std::uint32_t client_ = 0;
    std::uint32_t port_ = 0;
    std::int32_t refreshFailure_ = 0;
    std::int32_t sendFailure_ = 0;
    std::uint64_t messagesSent_ = 0;
    std::uint64_t failedSends_ = 0;
    MtsSettings mtsSettings_;
    // Messages the service took, by its count: those up to `deliveryChecked_` were looked at,
    // those up to `deliveryDue_` are looked at when `deliveryCheck_` fires.
    std::uint64_t deliveryChecked_ = 0;
    std::uint64_t deliveryDue_ = 0;
    QTimer* deliveryCheck_ = nullptr;
    // Where a list made on the service's thread is handed in; `owner` is cleared when the
    // manager goes, so a list that comes after it is dropped.
    struct Inbox {
        std::mutex mutex;
        MIDIManager* owner = nullptr;
    };
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    // Counts the lists asked for; a list from the background is taken only when no refresh
    // was asked for after it (a newer list stands).
    std::uint64_t listsAsked_ = 0;
    bool listPending_ = false;
    QTimer* listWait_ = nullptr;
};

}  // namespace velqora
