// The game's translated texts, looked up by their English wording.
#pragma once

#include <map>

#include "Classes/Prelude.h"

namespace QBSupports {

class QBLanguages {
public:
    static QBLanguages* curLanguages() { return &service<QBLanguages>(); }
    QBLanguages() { initCurLanguage(); }

    /// The very `key` when the table has no text for it.
    const char* valueForString(const char* key) const;
    /// Loads the table again, after the device's language has changed.
    void resetCurrentLanguage();

private:
    void initCurLanguage();
    void storeRecord(std::string_view record);

    Language curLanguage = Language::english;
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace QBSupports
