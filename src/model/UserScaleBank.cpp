#include "model/UserScaleBank.h"

#include <QCoreApplication>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "model/JsonNesting.h"

namespace velqora {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int centsLimit = 99;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::BankFile)
};

ordered_json scaleToJson(const UserScale& scale) {
    ordered_json cents = ordered_json::array();
    for (const auto& value : scale.cents) {
        cents.push_back(value ? ordered_json(*value) : ordered_json(nullptr));
    }
    return {{"name", scale.name}, {"root", scale.root}, {"cents", std::move(cents)}};
}

ordered_json bankToJson(const UserScaleBank& bank) {
    ordered_json slotList = ordered_json::array();
    for (const auto& scale : bank) {
        slotList.push_back(scale ? scaleToJson(*scale) : ordered_json(nullptr));
    }
    return slotList;
}

std::optional<int> smallInteger(const json& value, int low, int high) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return high >= 0 && number <= static_cast<std::uint64_t>(high) &&
                       static_cast<std::int64_t>(number) >= low
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    return number >= low && number <= high ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
}

std::optional<UserScale> scaleFromJson(const json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto name = object.find("name");
    const auto root = object.find("root");
    const auto cents = object.find("cents");
    if (name == object.end() || !name->is_string() || root == object.end() || cents == object.end() ||
        !cents->is_array() || cents->size() != 12) {
        return std::nullopt;
    }
    UserScale scale;
    scale.name = name->get<std::string>();
    const auto rootValue = smallInteger(*root, 0, 11);
    if (!rootValue) {
        return std::nullopt;
    }
    scale.root = *rootValue;
    for (std::size_t i = 0; i < 12; ++i) {
        const json& value = (*cents)[i];
        if (value.is_null()) {
            continue;
        }
        const auto centsValue = smallInteger(value, -centsLimit, centsLimit);
        if (!centsValue) {
            return std::nullopt;
        }
        scale.cents[i] = *centsValue;
    }
    return scale;
}

std::optional<UserScaleBank> bankFromJson(const json& slotList) {
    if (!slotList.is_array() || slotList.size() != userScaleCount) {
        return std::nullopt;
    }
    UserScaleBank bank;
    for (std::size_t i = 0; i < userScaleCount; ++i) {
        if (slotList[i].is_null()) {
            continue;
        }
        auto scale = scaleFromJson(slotList[i]);
        if (!scale) {
            return std::nullopt;
        }
        bank[i] = std::move(*scale);
    }
    return bank;
}

// Parsing never throws out of here: a document that cannot be read is simply refused, and so is
// one nested deeper than any file of ours, before the parser builds its tree.
std::optional<json> parsed(std::string_view text) {
    if (!jsonNestingWithin(text)) {
        return std::nullopt;
    }
    try {
        json document = json::parse(text);
        return document;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

bool UserScale::isComplete() const {
    for (const auto& value : cents) {
        if (!value) {
            return false;
        }
    }
    return true;
}

std::vector<int> UserScale::values() const {
    std::vector<int> values(12, 0);
    for (std::size_t i = 0; i < 12; ++i) {
        values[i] = cents[i].value_or(0);
    }
    return values;
}

UserScale UserScale::whole(std::string name, int root, const std::vector<int>& cents) {
    UserScale scale{.name = std::move(name), .root = root, .cents = {}};
    for (std::size_t i = 0; i < 12 && i < cents.size(); ++i) {
        scale.cents[i] = cents[i];
    }
    return scale;
}

std::string encodeBankFile(const BankFile& bank) {
    ordered_json document = {{"name", bank.name},
                             {"instrument", bank.instrument},
                             {"channel", bank.channel},
                             {"slots", bankToJson(bank.scales)}};
    // Names come from files and the user: invalid UTF-8 is replaced rather than refused.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<BankFile> decodeBankFile(std::string_view text, std::string& error) {
    const auto document = parsed(text);
    if (!document || !document->is_object()) {
        error = Texts::tr("it is not a bank file (not a JSON object)").toStdString();
        return std::nullopt;
    }
    const auto name = document->find("name");
    const auto instrument = document->find("instrument");
    const auto channel = document->find("channel");
    const auto slotList = document->find("slots");
    if (name == document->end() || !name->is_string() || instrument == document->end() ||
        !instrument->is_string() || channel == document->end() || slotList == document->end()) {
        error = Texts::tr("it lacks the name, instrument, channel or slots of a bank").toStdString();
        return std::nullopt;
    }
    const auto channelValue = smallInteger(*channel, 1, 16);
    if (!channelValue) {
        error = Texts::tr("its channel is not 1 to 16").toStdString();
        return std::nullopt;
    }
    auto scales = bankFromJson(*slotList);
    if (!scales) {
        error =
            Texts::tr("its slots are not 16 scales of a name, a root 0 to 11 and 12 cents from -99 to +99")
                .toStdString();
        return std::nullopt;
    }
    return BankFile{.name = name->get<std::string>(),
                    .instrument = instrument->get<std::string>(),
                    .channel = *channelValue,
                    .scales = std::move(*scales)};
}

std::string encodeBankStore(const std::vector<RememberedBank>& banks) {
    ordered_json list = ordered_json::array();
    for (const auto& bank : banks) {
        list.push_back({{"instrument", bank.key.instrument},
                        {"channel", bank.key.channel},
                        {"slots", bankToJson(bank.scales)}});
    }
    return list.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::vector<RememberedBank>> decodeBankStore(std::string_view text) {
    const auto document = parsed(text);
    if (!document || !document->is_array()) {
        return std::nullopt;
    }
    std::vector<RememberedBank> banks;
    for (const json& entry : *document) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto instrument = entry.find("instrument");
        const auto channel = entry.find("channel");
        const auto slotList = entry.find("slots");
        if (instrument == entry.end() || !instrument->is_string() || channel == entry.end() ||
            slotList == entry.end()) {
            return std::nullopt;
        }
        const auto channelValue = smallInteger(*channel, 1, 16);
        auto scales = bankFromJson(*slotList);
        if (!channelValue || !scales) {
            return std::nullopt;
        }
        banks.push_back({{instrument->get<std::string>(), *channelValue}, std::move(*scales)});
    }
    return banks;
}

std::filesystem::path bankStoreFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "user-scales.json";
}

SmallFileRead readSmallFile(const std::filesystem::path& file, std::size_t largest, std::string& text) {
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found) {
        return SmallFileRead::Absent;
    }
    // Pipes and devices are never opened: reading them could block.
    if (error || std::filesystem::status(file, error).type() != std::filesystem::file_type::regular ||
        error) {
        return SmallFileRead::Failed;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > largest) {
        return SmallFileRead::Failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return SmallFileRead::Failed;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return SmallFileRead::Failed;
    }
    return SmallFileRead::Read;
}

}  // namespace velqora
