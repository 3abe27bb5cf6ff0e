// Reads the property lists that describe sprite sheets and particles.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine {

/// One value of a property list. Asking for what is not there gives an absent value.
class Plist {
public:
    /// The top dictionary of a package file; nothing when it is missing or damaged, which is logged.
    static std::optional<Plist> load(std::string_view file);

    explicit operator bool() const { return !node_.empty(); }

    Plist operator[](std::string_view key) const;
    Plist at(int index) const;
    std::vector<std::pair<std::string, Plist>> entries() const;

    float number(float absent = 0) const;
    bool flag() const { return std::string_view{node_.name()} == "true"; }
    std::string text() const { return node_.text().get(); }

private:
    Plist(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace engine
