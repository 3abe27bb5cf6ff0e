/*
 * Parses a property list into a pugixml tree and hands out light views of its nodes. Each view
 * shares ownership of the document, since a node is only a pointer into it. Lookups on an absent
 * value give another absent one, so they can be chained without checks.
 */
#include "engine/storage/Plist.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Package.h"

namespace engine {

std::optional<Plist> Plist::load(std::string_view file) {
    const auto text = package().read(file);
    if (!text) return std::nullopt;
    auto document = std::make_shared<pugi::xml_document>();
    const bool parsed = document->load_buffer(text->data(), text->size());
    const pugi::xml_node top = document->child("plist").child("dict");
    if (!parsed || !top) {
        logQuietly([&] { return fmt::format("Damaged property list: {}", file); });
        return std::nullopt;
    }
    return Plist{std::move(document), top};
}

Plist Plist::operator[](std::string_view key) const {
    // A dictionary holds each value as the sibling after its key; the parser drops blank text
    // between them by default. The first of two equal keys wins here, while entries() gives both.
    for (const pugi::xml_node name : node_.children("key")) {
        if (key == name.text().get()) return {document_, name.next_sibling()};
    }
    return {document_, {}};
}

Plist Plist::at(int index) const {
    pugi::xml_node item = node_.first_child();
    for (; index > 0; --index) item = item.next_sibling();
    return {document_, item};
}

std::vector<std::pair<std::string, Plist>> Plist::entries() const {
    std::vector<std::pair<std::string, Plist>> entries;
    for (const pugi::xml_node name : node_.children("key")) {
        entries.emplace_back(name.text().get(), Plist{document_, name.next_sibling()});
    }
    return entries;
}

float Plist::number(float absent) const {
    // from_chars, because the host may run in a locale that writes a decimal comma.
    const std::string_view digits = node_.text().get();
    float value = absent;
    // Text that is no number leaves value at absent, and "12.5px" gives 12.5. "inf" and "nan" do
    // parse, hence the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : absent;
}

}  // namespace engine
