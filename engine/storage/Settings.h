// The user defaults: the flags and counters that outlast a launch, kept in one small file.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int>;
    static constexpr std::string_view kFileName = "settings.xml";
    /// What it writes into the data folder: the store, and the damaged ones kept aside.
    static constexpr const char* kWrittenFiles = R"(settings\.xml(\.damaged[0-9]*)?)";

    /// Reads the file in the writable folder. One that is no settings at all, or far too large to be any,
    /// is set aside, never overwritten. An entry that cannot be read is left out, and so is a key's second
    /// entry and all that follows a fault in the file; then the file is kept aside before the first flush
    /// rewrites it. A file that may not be read stays as it is: no flush writes over it.
    Settings();

    /// A value of the wrong type reads as absent.
    bool getBool(std::string_view key, bool absent = false) const;
    int getInt(std::string_view key, int absent = 0) const;
    std::optional<Value> find(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    /// Adds one, and stops at the largest value.
    void countUp(std::string_view key);

    /// Replaces the file atomically and durably. After a failure, which is logged, the old file
    /// is intact and the new values still hold for this launch.
    bool flush();
    /// Someone to tell when a flush fails, the first time only.
    void onFirstFailedFlush(std::function<void()> tell);

private:
    enum class Reading { whole, partly, damaged };

    Reading parse(const std::string& text);
    bool write();
    std::string asideName() const;
    bool setAsideDamagedFile();
    bool keepPartlyReadFileAside();

    std::string path_;
    bool damagedFileInPlace_ = false;
    bool unreadableInPlace_ = false;
    /// What a file with unreadable entries held, until a copy of it is kept aside.
    std::optional<std::string> partlyReadText_;
    std::map<std::string, Value, std::less<>> values_;
    std::function<void()> tellFailure_;
};

inline Settings& settings() {
    return service<Settings>();
}

}  // namespace engine
