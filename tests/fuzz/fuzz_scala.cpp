// Feeds arbitrary bytes to the Scala readers: the input as a .scl, as a .kbm, and split at
// its first NUL byte into a scale and a mapping to import together. Nothing may crash, leak
// or hit undefined behaviour; every outcome is a value or a reason in valid UTF-8, never
// both; whatever is imported lies in the instrument's range, and exporting it and importing
// the export gives the same tuning and description back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/ScalaExport.h"
#include "model/ScalaFiles.h"
#include "model/ScalaImport.h"
#include "model/Utf8.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const int length = velqora::utf8SequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

template <typename T>
void checkOutcome(const velqora::ScalaParse<T>& read) {
    require(read.value.has_value() == read.error.empty());
    require(isUtf8(read.error));
}

void checkRoundTrip(const velqora::ScalaTuning& tuning) {
    const std::string scl = velqora::sclFileText("f.scl", tuning.description, tuning.values, tuning.root);
    const std::string kbm = velqora::kbmFileText("f.kbm", tuning.values, tuning.root);
    const auto scale = velqora::parseScl(scl);
    const auto mapping = velqora::parseKbm(kbm);
    require(scale.value.has_value() && mapping.value.has_value());
    const auto again = velqora::tuningFromScala(*scale.value, mapping.value, 0);
    require(again.tuning.has_value());
    require(again.tuning->values == tuning.values && again.tuning->root == tuning.root);
    require(again.tuning->description == tuning.description);
}

void checkImport(std::string_view sclBytes, const std::optional<std::string_view>& kbmBytes,
                 int currentRoot) {
    const auto scale = velqora::parseScl(sclBytes);
    checkOutcome(scale);
    if (!scale.value) {
        return;
    }
    require(isUtf8(scale.value->description));
    std::optional<velqora::KbmMapping> mapping;
    if (kbmBytes) {
        const auto read = velqora::parseKbm(*kbmBytes);
        checkOutcome(read);
        if (!read.value) {
            return;
        }
        mapping = read.value;
    }
    const auto result = velqora::tuningFromScala(*scale.value, mapping, currentRoot);
    require(result.tuning.has_value() == result.error.empty());
    require(isUtf8(result.error));
    if (!result.tuning) {
        return;
    }
    require(result.tuning->values.size() == 12);
    require(result.tuning->root >= 0 && result.tuning->root < 12);
    for (int value : result.tuning->values) {
        require(value >= -99 && value <= 99);
    }
    checkRoundTrip(*result.tuning);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    require(isUtf8(velqora::decodeScalaText(input)));
    const int currentRoot = size > 0 ? static_cast<signed char>(data[0]) : 0;
    checkImport(input, std::nullopt, currentRoot);
    checkOutcome(velqora::parseKbm(input));
    if (const std::size_t split = input.find('\0'); split != std::string_view::npos) {
        checkImport(input.substr(0, split), input.substr(split + 1), currentRoot);
    }
    return 0;
}
