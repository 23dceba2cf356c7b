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
    // Up to 40 ms: past the helper's start-up and across several whole saves.
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);

    int killsAfterASave = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        char helper[] = VELQORA_MODEL_HELPER;
        char mode[] = "save-loop";
        char* arguments[] = {helper, mode, fileText.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, helper, nullptr, nullptr, arguments, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper stopped on its own with status " << status;

        const auto read = readLibraryFile(file);
        if (read.state == FileState::Absent) {
            EXPECT_EQ(killsAfterASave, 0) << "a saved library disappeared";
            continue;
        }
        ASSERT_EQ(read.state, FileState::Read);
        ASSERT_EQ(read.value.size(), 3000u);
        EXPECT_EQ(read.value.front().name, read.value.back().name) << "one save, whole";
        ++killsAfterASave;
    }
    EXPECT_GT(killsAfterASave, 0) << "no save ever completed: the test proved nothing";
}

}  // namespace
}  // namespace velqora
