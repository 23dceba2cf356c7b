// The built-in sound on a JACK server that goes away under it and comes back. The test runs a
// server of its own, so that it can kill and stop it without disturbing the other tests, and
// leaves PipeWire, PulseAudio and ALSA out of reach, so that JACK is the only output.
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "midi/BoundedMidiService.h"
#include "midi/MIDIManager.h"
#include "midi/PrivateJackServer.h"
#include "midi/SharedJackClient.h"
#include "midi/StderrCapture.h"
#include "sound/AudioOutputs.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/Eventually.h"
#include "support/JackAudioCapture.h"

namespace velqora {
namespace {

using namespace std::chrono_literals;

// Every port of the server, through a client that is closed again at once: libjack must meet
// no dead client of ours when the server has gone.
std::vector<std::string> serverPorts() {
    std::vector<std::string> names;
    jack_status_t status{};
    jack_client_t* client = jack_client_open("velqora-look", JackNoStartServer, &status);
    if (client == nullptr) {
        return names;
    }
    if (const char** ports = jack_get_ports(client, nullptr, nullptr, 0)) {
        for (const char** name = ports; *name != nullptr; ++name) {
            names.emplace_back(*name);
        }
        jack_free(static_cast<void*>(ports));
    }
    jack_client_close(client);
    return names;
}

// Plays a note and listens to the left port, with a client of the test's own that it closes
// again before the server is touched.
bool soundIsHeard(SoundService& sound, std::vector<std::string>& connections) {
    test::JackAudioCapture capture("velqora-loss-capture", 2.0);
    if (!capture.isOpen() || !test::eventually([&] { return capture.portExists(soundJackLeftPort); }, 10s) ||
        !capture.connectFrom(soundJackLeftPort)) {
        return false;
    }
    connections = capture.connectionsOf(soundJackLeftPort);
    capture.restart();
    sound.noteOn(69, 100);
    const bool heard = test::eventually(
        [&] {
            const std::vector<float> samples = capture.recording();
            return std::any_of(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 1e-3f; });
        },
        10s);
    sound.noteOff(69);
    return heard;
}

struct Ending {
    const char* how;
    std::function<void(test::PrivateJackServer&)> end;
};

TEST(SoundServerLoss, TheSoundOutlivesItsServerSaysSoAndComesBackWithTheNextOne) {
    test::PrivateJackServer server(test::PrivateJackServer::besideTestServer("sound"));
    ASSERT_TRUE(server.start()) << "jackd did not start";
    ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);
    const QTemporaryDir runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    ::unsetenv("PULSE_SERVER");
    ::setenv("ALSA_CARD", "none-at-all", 1);

    int argc = 1;
    char name[] = "velqora_sound_server_loss_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    test::StderrCapture printed;
    const QTemporaryDir cache;
    // MIDI IN listened to on the same client, as the window does while the sound is on.
    MIDIManager midi(makeSystemMidiService(MidiBackend::Jack));
    midi.setInputListening(true);
    SoundService sound(nullptr, cache.path());
    sound.setProgram(soundProgramIndex("Strings"));
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s))
        << sound.unavailableReason().toStdString();

    const std::vector<Ending> endings = {
        {"killed", [](test::PrivateJackServer& s) { s.kill(); }},
        {"stopped", [](test::PrivateJackServer& s) { s.stop(); }},
        {"killed again", [](test::PrivateJackServer& s) { s.kill(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        // One client for MIDI and the sound.
        const std::vector<std::string> ports = serverPorts();
        for (const char* port :
             {"VELQORA:MIDI OUT", "VELQORA:MIDI IN", soundJackLeftPort, soundJackRightPort}) {
            EXPECT_NE(std::find(ports.begin(), ports.end(), port), ports.end()) << port;
        }
        EXPECT_TRUE(std::none_of(ports.begin(), ports.end(), [](const std::string& p) {
            return p.starts_with("VELQORA") && !p.starts_with("VELQORA:");
        })) << "a second client of ours";
        std::vector<std::string> connections;
        ASSERT_TRUE(soundIsHeard(sound, connections));
        EXPECT_EQ(connections, (std::vector<std::string>{"system:playback_1", "velqora-loss-capture:in"}));

        ending.end(server);
        ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Stopped; }, 10s));
        EXPECT_TRUE(sound.isEnabled()) << "the switch stays on";
        // Sounds and MIDI calls on the dead server are harmless.
        sound.noteOn(60, 100);
        sound.allNotesOff();
        // The dead client is closed before the test's own clients meet the next server (libjack
        // does not survive a dead client closed after a new one was opened).
        ASSERT_TRUE(test::eventually(
            [&] {
                midi.refresh();
                return SharedJackClient::instance().closeDeadClients();
            },
            10s));

        ASSERT_TRUE(server.start()) << "jackd did not restart";
        ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s))
            << "the sound comes back by itself";
        EXPECT_EQ(sound.outputLabel(), QStringLiteral("JACK"));
        midi.refresh();
    }

    // Off on a server that replaced the first: the client is closed once, on the sound's thread.
    sound.setEnabled(false);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, 10s));
    EXPECT_TRUE(test::eventually(
        [&] {
            const std::vector<std::string> ports = serverPorts();
            return std::find(ports.begin(), ports.end(), soundJackLeftPort) == ports.end();
        },
        10s));

    // Switched off while the server is away, and on again once one is back.
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s));
    server.kill();
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Stopped; }, 10s));
    ASSERT_TRUE(test::eventually(
        [&] {
            midi.refresh();
            return SharedJackClient::instance().closeDeadClients();
        },
        10s));
    sound.setEnabled(false);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::Off; }, 10s));
    ASSERT_TRUE(server.start());
    sound.setEnabled(true);
    ASSERT_TRUE(test::eventually([&] { return sound.state() == SoundService::State::On; }, 20s));
    std::vector<std::string> connections;
    EXPECT_TRUE(soundIsHeard(sound, connections));
    EXPECT_EQ(printed.release(), "") << "the sound or MIDI libraries printed something";
}

}  // namespace
}  // namespace velqora
