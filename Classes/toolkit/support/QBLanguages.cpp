/*
 * Loads the texts for the device's language from a package file and answers lookups from them.
 * Construction and reset share one parse, which cuts the file into records and each record at its
 * quotes.
 */
#include "Classes/toolkit/support/QBLanguages.h"

#include <sstream>

namespace QBSupports {
namespace {

constexpr std::size_t kLongestRecord = 10239;

}  // namespace

// The result points into the table or is the caller's own pointer, so a text from the table must
// not be kept across a reset.
const char* QBLanguages::valueForString(const char* key) const {
    const auto entry = texts.find(std::string_view{key});
    return entry == texts.end() ? key : entry->second.c_str();
}

void QBLanguages::resetCurrentLanguage() {
    texts.clear();
    initCurLanguage();
}

// An entry is `"key" = "value";`. A record runs from a quote to the next semicolon; nothing is escaped.
void QBLanguages::initCurLanguage() {
    curLanguage = device().language;
    const auto table = package().read(curLanguage == Language::japanese ? "jp.txt" : "en.txt");
    if (!table) return;
    const std::string_view file = *table;
    for (std::size_t quote = file.find('"'); quote != std::string::npos;) {
        // Without a further semicolon `find` gives npos, which `min` turns into the file's end.
        const std::size_t end = std::min(file.find(';', quote), file.size());
        storeRecord(file.substr(quote + 1, std::min(end - quote - 1, kLongestRecord)));
        quote = file.find('"', end);
    }
}

void QBLanguages::storeRecord(std::string_view record) {
    std::vector<std::string> pieces;
    std::istringstream text{std::string{record}};
    for (std::string piece; std::getline(text, piece, '"');) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    // The record `key" = "value"` splits into the key, the equals sign with its spaces, and the
    // value, hence piece 2. Empty pieces are dropped, so an entry with an empty value has only two
    // and is not stored.
    if (pieces.size() >= 3) texts[pieces[0]] = pieces[2];
}

}  // namespace QBSupports
