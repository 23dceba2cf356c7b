// The session's writer against a folder that refuses the file, then takes it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

#include "model/LatestFileWriter.h"
#include "support/Eventually.h"

namespace velqora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(LatestFileWriter, AFailedWriteIsToldAndTriedAgainUntilItSucceeds) {
    const QTemporaryDir temporary;
    const fs::path root = temporary.path().toStdString();
    // Mode bits do not stop root: a file where the folder should be does.
    std::ofstream(root / "config") << "not a folder";
    std::mutex mutex;
    std::vector<std::optional<std::string>> outcomes;
    const auto told = [&] {
        const std::lock_guard lock(mutex);
        return outcomes;
    };
    LatestFileWriter writer(
        root / "config" / "session.json",
        [&](const std::optional<std::string>& failure) {
            const std::lock_guard lock(mutex);
            outcomes.push_back(failure);
        },
        20ms);
    writer.post("{\"slot\": 1}\n");
    ASSERT_TRUE(test::eventually([&] { return told().size() >= 3; }));
    const std::string notAFolder = std::generic_category().message(ENOTDIR);
    for (const auto& outcome : told()) {
        EXPECT_EQ(outcome, notAFolder);
    }
    EXPECT_EQ(writer.lastFailure(), notAFolder);

    fs::remove(root / "config");
    ASSERT_TRUE(test::eventually([&] { return !told().back().has_value(); }));
    std::ifstream in(root / "config" / "session.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"slot\": 1}\n");
    EXPECT_EQ(writer.lastFailure(), std::nullopt);
}

}  // namespace
}  // namespace velqora
