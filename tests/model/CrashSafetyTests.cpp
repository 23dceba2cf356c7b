#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <thread>

#include "model/TuningFiles.h"

extern char** environ;

namespace velqora {
namespace {

namespace fs = std::filesystem;

// A helper process saves a 3,000-preset library over and over; killing it at random moments
// must never leave a file that fails to read: the old content or the new, whole.
TEST(CrashSafety, KilledSavesNeverLeaveAnUnreadableLibrary) {
    QTemporaryDir temporary;
    const fs::path file = fs::path(temporary.path().toStdString()) / "Quillarme" / "presets.json";
    std::string fileText = file.string();

    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    const auto spawnSaver = [&] {
        char helper[] = VELQORA_MODEL_HELPER;
        char mode[] = "save-loop";
        char* arguments[] = {helper, mode, fileText.data(), nullptr};
        pid_t child = 0;
        EXPECT_EQ(::posix_spawn(&child, helper, nullptr, nullptr, arguments, environ), 0);
        return child;
    };
    const auto killAndCheck = [&](pid_t child) {
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper stopped on its own with status " << status;
        const auto read = readLibraryFile(file);
        ASSERT_EQ(read.state, FileState::Read);
        ASSERT_EQ(read.value.size(), 3000u);
        EXPECT_EQ(read.value.front().name, read.value.back().name) << "one save, whole";
    };

    // The first helper runs until its first save is on disk; how long that took (start-up and
    // one save) sets the range of the kill moments, so a slow build (sanitizers, a loaded CI
    // machine) is tested across whole saves just like a fast one.
    const auto started = std::chrono::steady_clock::now();
    const pid_t first = spawnSaver();
    while (!fs::exists(file) && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto firstSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(fs::exists(file)) << "the helper never saved";
    killAndCheck(first);
    std::uniform_int_distribution<long long> delayMicroseconds(0, 3 * firstSave.count());

    for (int round = 1; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = spawnSaver();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        killAndCheck(child);
    }
}

}  // namespace
}  // namespace velqora
