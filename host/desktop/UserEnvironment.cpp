/*
 * Works out folders and a language code from environment variables, the password database and
 * user-dirs.dirs. Unset and empty variables count alike, and each lookup ends in a fallback.
 * Nothing is cached.
 */
#include "host/desktop/UserEnvironment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

namespace host {

namespace {

std::string variable(const char* name) {
    // Null for an unset name, from which a std::string must not be built.
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path home() {
    // An empty path is not absolute either, so an unset HOME leads to the password entry.
    if (const fs::path set = variable("HOME"); set.is_absolute()) return set;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

// The XDG rules say to ignore a relative path.
fs::path baseFolder(const char* name, const char* underHome) {
    const fs::path set = variable(name);
    return set.is_absolute() ? set : home() / underHome;
}

}  // namespace

fs::path dataHome() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path picturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME";

    std::ifstream settings{baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) continue;
        std::string folder;
        // Takes the text between the quotes: "$HOME/Bilder" becomes /home/ana/Bilder below when
        // home is /home/ana.
        std::istringstream{line.substr(kSetting.size())} >> std::quoted(folder);
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home().string());
        // Any other value is passed over, and a later line may still serve.
        if (folder.starts_with('/')) return folder;
    }
    return home() / "Pictures";
}

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        // "pt_BR.UTF-8" gives "pt"; "C.UTF-8" gives "C", hence "en".
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

}  // namespace host
