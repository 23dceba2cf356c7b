// The queue between a sending thread and the JACK process callback: messages come out whole
// and in order across the end of the ring, one that does not fit is refused without harm, and
// one the reader cannot take now waits for the next cycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "midi/MessageQueue.h"

namespace velqora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes message(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i);
    }
    return bytes;
}

std::vector<Bytes> drainAll(MessageQueue& queue) {
    std::vector<Bytes> out;
    queue.drain([&](std::span<const std::uint8_t> m) {
        out.emplace_back(m.begin(), m.end());
        return true;
    });
    return out;
}

TEST(MessageQueue, MessagesComeOutWholeAndInOrderAcrossTheEndOfTheRing) {
    // 64 bytes of ring: 16-byte messages take 18 and wrap at every few.
    MessageQueue queue(64);
    std::uint8_t seed = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<Bytes> pushed;
        for (int i = 0; i < 3; ++i) {
            pushed.push_back(message(16, seed++));
            ASSERT_TRUE(queue.push(pushed.back())) << "round " << round;
        }
        EXPECT_FALSE(queue.empty());
        EXPECT_EQ(drainAll(queue), pushed) << "round " << round;
        EXPECT_TRUE(queue.empty());
    }
}

TEST(MessageQueue, RefusesWhatCannotBeQueuedAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::size_t size;
        bool accepted;
    };
    const Case cases[] = {
        {"empty", 0, false},
        {"largest", MessageQueue::maxMessage, true},
        {"too long", MessageQueue::maxMessage + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageQueue queue(1024);
        EXPECT_EQ(queue.push(message(c.size, 1)), c.accepted);
        EXPECT_EQ(queue.empty(), !c.accepted);
    }

    MessageQueue full(64);
    ASSERT_TRUE(full.push(message(30, 1)));
    ASSERT_TRUE(full.push(message(30, 2)));
    EXPECT_FALSE(full.push(message(14, 3))) << "no room is left";
    EXPECT_EQ(drainAll(full), (std::vector<Bytes>{message(30, 1), message(30, 2)}));
    EXPECT_TRUE(full.push(message(14, 3))) << "room again once read";
}

TEST(MessageQueue, AMessageTheReaderCannotTakeWaitsForTheNextCall) {
    MessageQueue queue(256);
    for (std::uint8_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(queue.push(message(14, i)));
    }
    std::vector<Bytes> first;
    queue.drain([&](std::span<const std::uint8_t> m) {
        if (first.size() == 2) {
            return false;  // the cycle's buffer is full
        }
        first.emplace_back(m.begin(), m.end());
        return true;
    });
    EXPECT_EQ(first, (std::vector<Bytes>{message(14, 0), message(14, 1)}));
    EXPECT_EQ(drainAll(queue), (std::vector<Bytes>{message(14, 2), message(14, 3)}));
}

TEST(MessageQueue, ASpacedMessageIsMarkedSoWhateverItsLength) {
    MessageQueue queue(1024);
    const std::vector<std::uint8_t> longest(MessageQueue::maxMessage, 0x42);
    const std::vector<std::uint8_t> note{0x90, 60, 100};
    ASSERT_TRUE(queue.push(longest, true));
    ASSERT_TRUE(queue.push(note));
    std::vector<std::pair<std::size_t, bool>> taken;
    queue.drain([&](std::span<const std::uint8_t> message, bool spaced) {
        taken.emplace_back(message.size(), spaced);
        return true;
    });
    EXPECT_EQ(taken,
              (std::vector<std::pair<std::size_t, bool>>{{MessageQueue::maxMessage, true}, {3, false}}));
}

}  // namespace
}  // namespace velqora
