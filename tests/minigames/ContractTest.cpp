// What holds for all eight games. Each has a row here and a bot in support/bots.
#include "Classes/minigames/shell/MiniGame.h"
#include "tests/minigames/Arcade.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Ge;

namespace {

struct Game {
    int number;
    const char* name;
    int target;
    const char* bestScoreKey;
};

constexpr Game kGames[] = {
    {1, "OddPicture", 40, "GAME_ONE_HIGHSCORE"},  {2, "CardMemory", 50, "GAME_TWO_HIGHSCORE"},
    {3, "Sorting", 80, "GAME_THREE_HIGHSCORE"},   {4, "WhackBoo", 5500, "GAME_FOUR_HIGHSCORE"},
    {5, "Jump", 10000, "GAME_FIVE_HIGHSCORE"},    {6, "BirdFly", 1300, "GAME_SIX_HIGHSCORE"},
    {7, "Fishing", 70, "GAME_FISHING_HIGHSCORE"}, {8, "BreakOut", 80, "GAME_HITBRICK_HIGHSCORE"},
};

// GoogleTest finds this by its name and uses it for the test names too, so each game's name must
// be unique and made of letters, digits or underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

using EveryGame = testing::TestWithParam<Game>;
INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(kGames), testing::PrintToStringParamName());

/// Six seeds, two on each screen. A game that is still waiting for the player at the limit counts as 0.
std::vector<int> scoresOf(const std::function<std::unique_ptr<Bot>()>& makeBot, int game,
                          host::Seconds limit) {
    std::vector<int> scores;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        // The seed also picks the screen: with three screens, seeds 1 to 6 use screens 1, 2, 0, 1,
        // 2, 0.
        Player child{playing(game).seeded(seed).on(kScreens[seed % kScreens.size()])};
        // Each game gets a new bot, so nothing a bot remembers carries over to the next seed.
        scores.push_back(playUntilOver(child, *makeBot(), limit) ? goOnToResult(child) : 0);
    }
    fmt::print("scores: {}\n", testing::PrintToString(scores));
    return scores;
}

TEST_P(EveryGame, AQuickPlayerMostlyReachesTheTarget) {
    const Game game = GetParam();
    // At least four of the six scores must reach the target, which leaves room for two unlucky
    // seeds.
    EXPECT_THAT(scoresOf([&] { return botFor(game.number); }, game.number, 600s),
                Contains(Ge(game.target)).Times(Ge(4)));
}

TEST_P(EveryGame, APlayerWhoDoesNothingSeldomDoes) {
    EXPECT_THAT(scoresOf(std::make_unique<IdleBot>, GetParam().number, 120s),
                Contains(Ge(GetParam().target)).Times(testing::Le(1)));
}

TEST_P(EveryGame, TheBestScoreSurvivesARestartAndAWorseGame) {
    const Game game = GetParam();
    Player child{atChooser()};
    const int score = playGame(child, game.number);
    ASSERT_GT(score, 0);
    // The first number is this game's score and the second the best so far, which are the same
    // after a first game.
    EXPECT_THAT(numbersOn(child.get(shellPicture("resultBar.png"))), ElementsAre(score, score));
    child.tap(shellPicture("done1.png")).waitForClass("MiniGameMainPage");
    child.restart();
    EXPECT_EQ(child.storedInt(game.bestScoreKey), score);

    constexpr int kUnbeatable = 999999;
    // Setting the record by hand makes the next game the worse one however well the bot plays.
    settings().setInt(game.bestScoreKey, kUnbeatable);
    // Walks to the chooser again with the same running child, so the stored settings stay as they
    // are.
    atChooser().arrive(child);
    const int worse = playGame(child, game.number);
    EXPECT_THAT(numbersOn(child.get(shellPicture("resultBar.png"))), ElementsAre(worse, kUnbeatable));
    EXPECT_EQ(child.storedInt(game.bestScoreKey), kUnbeatable);
}

TEST_P(EveryGame, PauseHoldsItAndLeadsBackToAFreshGameOrToTheChooser) {
    Player child{playing(GetParam().number)};
    // Read right after the start, so that it can be compared with the fresh game at the same
    // point, even where the score does not begin at 0.
    const int firstScore = hudScore(child);
    ASSERT_FALSE(playUntilOver(child, *botFor(GetParam().number), 3s));
    child.cancel(Point{});
    // A weak reference does not keep the game alive, so it can show further down that the restart
    // really destroyed it.
    const Weak<MiniGame> game = child.find<MiniGame>();
    const Node* hud = child.find<MiniGameCommomBgLayer>();

    child.tap(shellPicture("pause1.png"));
    const auto numbers = numbersOn(hud);
    child.wait(120s).tap(shellPicture("resume1.png"));
    // Two minutes spent paused must not have changed the clock or the score.
    EXPECT_EQ(numbersOn(hud), numbers);
    child.waitFor(shellPicture("pause1.png"));
    // Resuming must go on with the same game object, not a new one that looks like it.
    ASSERT_EQ(child.find<MiniGame>(), game.get());
    EXPECT_TRUE(game->isPlaying());

    child.tap(shellPicture("pause1.png"))
        .tap(shellPicture("re1.png"))
        .waitFor(shellPicture("pause1.png"))
        .tick();
    EXPECT_FALSE(game) << "the abandoned game is still alive";
    startGame(child);
    EXPECT_EQ(hudScore(child), firstScore);

    child.tap(shellPicture("pause1.png")).tap(shellPicture("quit1.png")).waitForClass("MiniGameMainPage");
    // Neither the abandoned game nor the one that was quit may leave a best score behind.
    EXPECT_FALSE(child.stored(GetParam().bestScoreKey));
    child.tap(shellPicture("x1.png")).waitFor("ui_start_1.png");
}

}  // namespace
