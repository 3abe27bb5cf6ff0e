// The mini-games' small helpers: where their pictures are, layout, chance and the coin total.
#pragma once

#include "Classes/frame/SalonApplication.h"
#include "Classes/toolkit/ui/Layout.h"

/// Fitting layers and asking about the platform are the salon's; the mini-games add these.
class MiniGameUtil : public QBUtilities {
public:
    static std::string getUICommonPath(std::string_view file) { return path("UICommon", file); }
    static std::string getFindDiffPath(std::string_view file) { return path("FindDifferences", file); }
    static std::string getCardMemoryPath(std::string_view file) { return path("CardMemory", file); }
    static std::string getSortingPath(std::string_view file) { return path("Sorting", file); }
    static std::string getWhackBooPath(std::string_view file) { return path("WhackBoo", file); }
    static std::string getJumpPath(std::string_view file) { return path("Jump", file); }
    static std::string getBirdFlyPath(std::string_view file) { return path("BirdFly", file); }
    static std::string getFishingPath(std::string_view file) { return path("Fishing", file); }
    static std::string getBreakOutPath(std::string_view file) { return path("BreakOut", file); }
    static std::string getGetThingPath(std::string_view file) { return path("GetThing", file); }

    static bool isPhoneRetina() { return device().platform == Platform::iPhone && windowSize().height > 960; }

    static int getTotalCoins();
    static void setTotalCoins(int coins);

private:
    static std::string path(std::string_view folder, std::string_view file) {
        return fmt::format("MiniGames/{}/{}", folder, file);
    }
};

/// A length or a speed, doubled on the platforms that have double-sized layouts.
inline float dynamicValue(float value) {
    return MiniGameUtil::shouldShowHighRetinaImages() ? 2 * value : value;
}

/// From `low` to `high`, both included, but never below 0. An empty range gives `low`.
int createRandomInt(int low, int high);
