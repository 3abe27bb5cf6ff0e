// What the desktop host reads from the user's environment: where her files go and which language she speaks.
#pragma once

#include <filesystem>
#include <string>

namespace host {

/// $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path dataHome();

/// The pictures folder named in user-dirs.dirs, or ~/Pictures.
std::filesystem::path picturesFolder();

/// The locale's language code, such as "ja"; "en" when the locale names none.
std::string localeLanguage();

}  // namespace host
