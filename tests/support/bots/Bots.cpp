/*
 * Drives a mini-game through the shell's own screens, finding its way by the pictures and overlays
 * that are there. The steps build on one another: pick the cell, press start, get past the
 * opening, let the bot act frame by frame, then press OK and read the score. Each step waits for
 * what the next one needs, so they have to run in this order. A wrong game number or a game that
 * does not start or end shows up as an exception.
 */
#include "tests/support/bots/Bots.h"

#include "Classes/minigames/shell/MiniGame.h"

namespace {

/// A cell can be tapped once its middle is between these heights of the window, clear of the title bar.
constexpr float kLowestTap = 0.05f;
constexpr float kHighestTap = 0.75f;

// Joins the digits in child order: the character before the last dot is the digit, so a name
// ending in "7.png" adds 7. A label without children makes `stoi` throw.
int numberShownBy(const Node* label) {
    std::string text;
    for (const Node* digit : label->children()) {
        const std::string_view name = digit->imageName();
        text += name.ends_with("minus.png") ? '-' : name[name.rfind('.') - 1];
    }
    return std::stoi(text);
}

}  // namespace

std::unique_ptr<Bot> botFor(int game) {
    switch (game) {
        case 1: return oddPictureBot();
        case 2: return cardMemoryBot();
        case 3: return sortingBot();
        case 4: return whackBooBot();
        case 5: return jumpBot();
        case 6: return birdFlyBot();
        case 7: return fishingBot();
        case 8: return breakOutBot();
        default: throw std::out_of_range(fmt::format("no bot plays game {}", game));
    }
}

int playGame(Player& child, int game) {
    openGame(child, game);
    startGame(child);
    return playToResult(child, *botFor(game));
}

void pickGame(Player& child, int game) {
    child.waitFor(shellPicture("gbar1.png"));
    const Node* cell = child.all(shellPicture("gbar1.png")).at(game - 1);
    // Measured afresh on each call, because every drag moves the cell.
    const auto height = [&] { return child.center(cell).y / windowSize().height; };
    for (int drags = 0; drags < 8 && (height() < kLowestTap || height() > kHighestTap); ++drags) {
        child.drag(windowSize().at(0.5f, 0.4f)).by({0, height() < kLowestTap ? 120 : -120}).wait(0.2s);
        child.wait(1s);
    }
    child.tap(cell).waitFor(shellPicture("start.png"));
}

void openGame(Player& child, int game) {
    pickGame(child, game);
    child.tap(shellPicture("start.png")).waitFor(shellPicture("pause1.png"));
}

void startGame(Player& child) {
    if (child.find<MiniGameTapLayer>()) child.tap(windowSize().center());
    if (!child.waitUntil([&] { return !child.find<StartOverlay>(); }))
        throw std::runtime_error("the game did not start");
}

bool playUntilOver(Player& child, Bot& bot, host::Seconds limit) {
    // A new delay for each game: the bot gets empty views for the first 15 frames and never sees a
    // screen from before.
    Reaction reaction;
    return child.waitUntil(
        [&] {
            // Checked before the bot acts, so that it makes no further move once the game is over.
            if (child.find<MiniGameGameOver>()) return true;
            bot.act(reaction.look(), child);
            return false;
        },
        limit);
}

int goOnToResult(Player& child) {
    child.cancel(Point{});  // a finger that the bot still holds down
    child.wait(0.5s).tap(shellPicture("ok1.png")).wait(0.6s);
    return numbersOn(child.get(shellPicture("resultBar.png"))).at(0);
}

int playToResult(Player& child, Bot& bot) {
    if (!playUntilOver(child, bot)) throw std::runtime_error("the game did not end");
    return goOnToResult(child);
}

std::string shellPicture(std::string_view file) {
    return MiniGameUtil::getUICommonPath(file);
}

std::vector<int> numbersOn(const Node* node) {
    // Stops at a label and does not descend into it, or its digits would not be read as one
    // number.
    if (dynamic_cast<const MiniGameImageLabelSprite*>(node)) return {numberShownBy(node)};
    std::vector<int> numbers;
    for (const Node* part : node->children()) std::ranges::copy(numbersOn(part), std::back_inserter(numbers));
    return numbers;
}
