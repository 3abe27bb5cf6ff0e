#include "engine/storage/Settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <set>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

/// The game keeps a few dozen flags and counters, a few KB. A file many times larger than any it writes is
/// damage, and reading it whole could take all the memory there is.
constexpr std::size_t kLargestStore = std::size_t{4} << 20;

std::optional<Settings::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (type == "int" && error == std::errc{} && end == text.data() + text.size()) return number;
    return std::nullopt;
}

/// The value's text when it is one plain text, as the game writes it; nothing when it is in pieces.
pugi::xml_node plainTextOf(pugi::xml_node entry) {
    const pugi::xml_node value = entry.first_child();
    return value.type() == pugi::node_pcdata && !value.next_sibling() ? value : pugi::xml_node{};
}

// The parser only moves on to the next entry once one is closed, so of the entries before a fault only the
// last can be cut short. It is whole when its end tag follows its value.
bool endsWhole(pugi::xml_node entry, std::string_view text) {
    const pugi::xml_node value = plainTextOf(entry);
    if (!value) return false;
    const auto end = static_cast<std::size_t>(value.offset_debug()) + std::strlen(value.value());
    return text.substr(std::min(end, text.size())).starts_with(fmt::format("</{}>", entry.name()));
}

template <class T>
T valueOr(const std::optional<Settings::Value>& value, T absent) {
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : absent;
}

}  // namespace

Settings::Settings() : path_(dataFolder().pathOf(kFileName)) {
    // The one look at the file: whatever it finds decides, so that a file that goes or comes in between
    // cannot be taken for something else.
    const FileContent file = dataFolder().folder().read(kFileName, kLargestStore);
    if (file.error == ENOENT) return;
    if (file.error != 0 && file.error != EFBIG) {
        // A file that cannot be read now, or something that is no file, is no damage: it may be whole, and
        // the next launch may read it, so it is neither moved nor replaced.
        unreadableInPlace_ = true;
        logQuietly([&] {
            return fmt::format("The settings in {} cannot be read ({}), so nothing is saved over them", path_,
                               describeError(file.error));
        });
        return;
    }
    if (file.error == EFBIG)
        logQuietly(
            [&] { return fmt::format("The settings in {} are larger than any the game writes", path_); });
    const Reading reading = file.error ? Reading::damaged : parse(file.bytes);
    if (reading == Reading::partly) partlyReadText_ = file.bytes;
    if (reading != Reading::damaged) return;
    values_.clear();
    damagedFileInPlace_ = !setAsideDamagedFile();
}

Settings::Reading Settings::parse(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("settings");
    if (!root) return Reading::damaged;
    Reading reading = parsed ? Reading::whole : Reading::partly;
    std::set<std::string_view> seen;
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        if (!parsed && entry == root.last_child() && !endsWhole(entry, text)) break;
        const pugi::xml_attribute key = entry.attribute("key");
        // The game writes each key once, so a second entry is damage, such as a flipped bit in another key,
        // and must not undo what the first one says.
        if (key && !seen.insert(key.value()).second) {
            logQuietly([&] {
                return fmt::format(
                    "A setting's second entry cannot be read, and its first counts: <{} key=\"{}\">{}",
                    entry.name(), key.value(), entry.text().get());
            });
            reading = Reading::partly;
            continue;
        }
        const pugi::xml_node plainText = plainTextOf(entry);
        const auto value = plainText ? parseValue(entry.name(), plainText.value()) : std::nullopt;
        if (key && value) {
            values_[key.value()] = *value;
            continue;
        }
        // One bad entry must not cost the child every level: the others still count.
        logQuietly([&] {
            return fmt::format("A setting cannot be read and is left out: <{} key=\"{}\">{}", entry.name(),
                               key.value(), entry.text().get());
        });
        reading = Reading::partly;
    }
    if (parsed) return reading;
    // A file cut short or scratched still holds the levels that were saved before the fault.
    logQuietly([&] {
        return fmt::format("The settings cannot be read from byte {} on ({}); the {} before it are kept",
                           parsed.offset, parsed.description(), values_.size());
    });
    return values_.empty() ? Reading::damaged : Reading::partly;
}

std::string Settings::asideName() const {
    // A disk that cannot say whether a name is taken counts every name as taken: the last one tried is then
    // given, and setting the file aside under it fails rather than replace anything.
    constexpr int kMostNames = 1000;
    std::string aside = fmt::format("{}.damaged", kFileName);
    for (int n = 2; n <= kMostNames && dataFolder().folder().holdsAnything(aside); ++n)
        aside = fmt::format("{}.damaged{}", kFileName, n);
    return aside;
}

bool Settings::keepPartlyReadFileAside() {
    const std::string aside = asideName();
    if (!dataFolder().write(aside, *partlyReadText_)) return false;
    logQuietly([&] {
        return fmt::format("Some settings could not be read; the file as it was is kept as {}",
                           dataFolder().pathOf(aside));
    });
    partlyReadText_.reset();
    return true;
}

bool Settings::setAsideDamagedFile() {
    const std::string aside = asideName();
    // One that is gone needs no setting aside; one that has become something else is not the game's to move.
    if (const Outcome moved = dataFolder().folder().move(kFileName, aside); !moved) {
        if (moved.error == ENOENT) return true;
        logQuietly([&] {
            return fmt::format("The settings in {} are damaged and cannot be set aside: {}", path_,
                               describeError(moved.error));
        });
        return false;
    }
    logQuietly([&] {
        return fmt::format("The settings were damaged and are set aside as {}", dataFolder().pathOf(aside));
    });
    return true;
}

bool Settings::getBool(std::string_view key, bool absent) const {
    return valueOr(find(key), absent);
}

int Settings::getInt(std::string_view key, int absent) const {
    return valueOr(find(key), absent);
}

std::optional<Settings::Value> Settings::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

void Settings::setBool(std::string_view key, bool value) {
    values_[std::string{key}] = value;
}

void Settings::setInt(std::string_view key, int value) {
    values_[std::string{key}] = value;
}

void Settings::countUp(std::string_view key) {
    const int count = getInt(key);
    setInt(key, count == INT_MAX ? count : count + 1);
}

void Settings::onFirstFailedFlush(std::function<void()> tell) {
    tellFailure_ = std::move(tell);
}

bool Settings::flush() {
    if (write()) return true;
    if (tellFailure_) std::exchange(tellFailure_, {})();
    return false;
}

bool Settings::write() {
    if (unreadableInPlace_) {
        logQuietly([&] {
            return fmt::format("Cannot save the settings: {} cannot be read, and is not written over", path_);
        });
        return false;
    }
    if (damagedFileInPlace_ && !setAsideDamagedFile()) return false;
    damagedFileInPlace_ = false;
    if (partlyReadText_ && !keepPartlyReadFileAside()) return false;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(std::holds_alternative<bool>(value) ? "bool" : "int");
        entry.append_attribute("key") = key.c_str();
        std::visit([&](auto plain) { entry.text() = plain; }, value);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return dataFolder().write(kFileName, text.str());
}

}  // namespace engine
