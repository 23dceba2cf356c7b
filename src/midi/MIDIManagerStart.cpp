// How a window's MIDIManager starts without waiting: the first list of destinations is made on
// the service's thread and handed to the manager's own thread.
#include <QTimer>

#include "midi/MIDIManager.h"

namespace velqora {

void MIDIManager::listInBackground() {
    if (!service_) {
        return;
    }
    inbox_->owner = this;
    listPending_ = true;
    const std::uint64_t asked = ++listsAsked_;
    // Not waited for: when the service does not answer within its bound, the status says so
    // as a refresh's would, and the list is still taken when it comes.
    listWait_ = new QTimer(this);
    listWait_->setSingleShot(true);
    connect(listWait_, &QTimer::timeout, this, [this] {
        if (listPending_) {
            refreshFailure_ = midi_error::timedOut;
            showRefreshFailure();
        }
    });
    listWait_->start(service_->bound());
    service_->listDestinationsLater([inbox = inbox_, asked](std::vector<ListedDestination> listed) {
        // Held while posting, so the manager cannot go between the check and the post; a post
        // to a manager that goes before it is delivered is dropped with it.
        const std::lock_guard lock(inbox->mutex);
        if (MIDIManager* owner = inbox->owner) {
            QMetaObject::invokeMethod(
                owner,
                [owner, asked, listed = std::move(listed)]() mutable {
                    if (asked == owner->listsAsked_) {
                        owner->takeListing(std::move(listed));
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

}  // namespace velqora
