/*
 * Turns one line of text into a call on the headless game, and the outcome into one line of JSON.
 * answerCommand() passes the line to carryOut(), which splits it into a Request, looks its name up
 * in kCommands, checks the number of words and only then runs the entry. The entry acts on the
 * game and adds what it found to the request's answer, which starts out as ok. A std::exception
 * thrown on the way, as for an unknown name, replaces that answer with ok false and the error's
 * text.
 */
#include "host/drive/Commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "host/drive/ParseNumber.h"
#include "host/headless/SceneSearch.h"

using namespace engine;

namespace host {
namespace {

using Json = nlohmann::ordered_json;

/// A command being carried out.
struct Request {
    HeadlessGame& game;
    std::vector<std::string> words;  ///< those after the command's name
    std::string rest;                ///< the same as one text, for a file name with spaces
    Json answer = {{"ok", true}};

    // The index is not checked here: the command's fewestWords must cover it.
    float number(std::size_t index) const { return parseNumber<float>(words[index]); }
};

Json describe(const Node& node) {
    Json json = {{"class", className(node)}};
    if (!node.imageName().empty()) json["image"] = node.imageName();
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->text();
    json["tag"] = node.tag();
    json["z"] = node.z();
    json["opacity"] = node.opacity();
    json["visible"] = node.isVisible();
    if (dynamic_cast<const Touchable*>(&node)) json["enabled"] = takesTouch(&node);

    const Point at = positionInWindow(node);
    const Rect box = node.boxInWindow();
    json["at"] = {at.x, at.y};
    json["box"] = {box.x, box.y, box.width, box.height};
    // Set before the loop, so that a node without children shows an empty array and not null.
    json["children"] = Json::array();
    for (const Node* child : node.children()) json["children"].push_back(describe(*child));
    return json;
}

void tick(Request& request) {
    const int frames = parseNumber<int>(request.words[0]);
    if (frames < 0) throw std::invalid_argument("time only goes forward");
    if (frames == 0) return;
    // Only the last frame goes through tickAndPaint(): for "tick 3" that is tick(2) and then one
    // more. Zero has returned by now, as it would ask for -1 frames here.
    request.game.tick(frames - 1);
    request.game.tickAndPaint();
}

template <NativeTouchPhase phase>
void touch(Request& request) {
    // The finger may be left out: "down 10 20" is finger 0, "down 10 20 1" is finger 1.
    const int finger = request.words.size() > 2 ? parseNumber<int>(request.words[2]) : 0;
    request.game.touch(phase, {request.number(0), request.number(1)}, finger);
}

void events(Request& request) {
    const Events events = request.game.takeEvents();
    request.answer["host"] = events.host;
    request.answer["sounds"] = events.sounds;
    request.answer["missing"] = events.missing;
}

void get(Request& request) {
    const auto value = request.game.stored(request.words[0]);
    // A key with nothing stored gives null, and the command still succeeds.
    request.answer["value"] = value ? std::visit([](auto plain) { return Json(plain); }, *value) : Json();
}

void stats(Request& request) {
    const Stats stats = request.game.stats();
    request.answer["objects"] = stats.objects;
    request.answer["textureBytes"] = stats.textureBytes;
    request.answer["drawCalls"] = stats.drawCalls;
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    // Both bounds are inclusive, and run() relies on them when it indexes the words.
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Request&);
};

// A file name with spaces counts as several words, so "shot" has no upper bound and reads rest
// instead.
constexpr Command kCommands[] = {
    {"tick", "N", 1, 1, tick},
    {"down", "X Y [ID]", 2, 3, touch<NativeTouchPhase::down>},
    {"move", "X Y [ID]", 2, 3, touch<NativeTouchPhase::move>},
    {"up", "X Y [ID]", 2, 3, touch<NativeTouchPhase::up>},
    {"cancel", "X Y [ID]", 2, 3, touch<NativeTouchPhase::cancel>},
    {"tilt", "X Y Z", 3, 3, [](Request& r) { r.game.tilt(r.number(0), r.number(1), r.number(2)); }},
    {"back", "nothing", 0, 0, [](Request& r) { r.game.back(); }},
    {"pause", "nothing", 0, 0, [](Request& r) { r.game.pause(); }},
    {"resume", "nothing", 0, 0, [](Request& r) { r.game.resume(); }},
    {"lose-context", "nothing", 0, 0, [](Request& r) { r.game.loseContext(); }},
    {"tree", "nothing", 0, 0, [](Request& r) { r.answer["root"] = describe(*stage().runningScene()); }},
    {"events", "nothing", 0, 0, events},
    {"get", "KEY", 1, 1, get},
    {"shot", "FILE", 1, SIZE_MAX, [](Request& r) { r.game.shot(r.rest); }},
    {"stats", "nothing", 0, 0, stats},
};

Json carryOut(HeadlessGame& game, const std::string& line) {
    Request request{game, {}, {}};
    std::string name;
    // Trailing blanks and a carriage return would otherwise end up in a file name. For a blank
    // line npos + 1 wraps to 0, which leaves an empty name that no command has.
    std::istringstream text{line.substr(0, line.find_last_not_of(" \t\r") + 1)};
    // "shot my file.png" gives the name "shot", the rest "my file.png" and, below, two words.
    std::getline(text >> name >> std::ws, request.rest);
    std::istringstream words{request.rest};
    for (std::string word; words >> word;) request.words.push_back(word);

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument("unknown command \"" + name + '"');
    if (request.words.size() < command->fewestWords || request.words.size() > command->mostWords) {
        throw std::invalid_argument(fmt::format("{} takes {}", name, command->arguments));
    }
    command->run(request);
    return std::move(request.answer);
}

}  // namespace

std::string answerCommand(HeadlessGame& game, const std::string& line) {
    Json answer;
    try {
        answer = carryOut(game, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An error may quote a line that is not UTF-8.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host
