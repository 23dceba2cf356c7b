// Feeds arbitrary bytes, up to the size of the largest session file read, to the session
// reader. It may not crash, leak, recurse without bound or hit undefined behaviour; what it
// takes must be written back within the size it reads, and reading and writing again must
// change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/SessionFile.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velqora::SessionRead read = velqora::decodeSession(bytes);
    if (read.state != velqora::FileState::Read) {
        require(read.damage != velqora::SessionDamage::None);
        return 0;
    }
    require(read.value.is_object());
    // Written as a program that knows none of the members writes it, and read once more.
    const std::string written = velqora::encodeSession(nlohmann::json::object(), read.asRead);
    require(written.size() <= velqora::largestSessionFile);
    const velqora::SessionRead again = velqora::decodeSession(written);
    require(again.state == velqora::FileState::Read);
    require(again.faults.empty());
    if (written.size() < velqora::largestSessionFile / 2) {  // nothing was left out for its size
        require(again.value == read.value);
    }
    require(velqora::encodeSession(nlohmann::json::object(), again.asRead) == written);
    return 0;
}
