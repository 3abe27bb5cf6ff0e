// The facades and the host's answer. What needs a real JVM is in tests/jvm.
#include <thread>

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSharers.h"
#include "Classes/frame/RXSpread.h"
#include "tests/support/Play.h"

using namespace testing;

namespace {

TEST(Bridge, RemindersReplaceTheOldOnesADayApartAndLeaveNoReferences) {
    Player child{onEmptyStage()};
    // The first reminder comes after the given 3600 seconds and the next two 86400 later each, at
    // 90000 and 176400. The three old ones are cancelled before a new one is set.
    RXSpread::scheduleBonusNotification(3600);
    // The delay is cut to whole seconds and not rounded, so 59.9 reaches the host as 59.
    RXSpread::setLocalNotification("soon", 9, 59.9, 0);
    RXAD::showInmobi();

    EXPECT_THAT(
        child.events().host,
        ElementsAre("cancelLocalNotification(1)", "cancelLocalNotification(2)", "cancelLocalNotification(3)",
                    "setLocalNotification(1, , Your Daily Bonus is ready! Get it Now!, 3600)",
                    "setLocalNotification(2, , Your Daily Bonus is ready! Get it Now!, 90000)",
                    "setLocalNotification(3, , Your Daily Bonus is ready! Get it Now!, 176400)",
                    "setLocalNotification(9, , soon, 59)", "showInmobi(true)"));
    EXPECT_TRUE(RXSharers::canShare());
    EXPECT_EQ(child.library().localReferences(), 0u);
}

TEST(Bridge, ACallIsSkippedWithoutAVmOrOnAThreadThatItDoesNotKnow) {
    // No player exists yet, so there is no VM: the call must do nothing, and the question after it
    // gets false.
    RXAD::logFlurryEvent("too early");
    EXPECT_FALSE(RXSharers::canShare());

    const Player child{onEmptyStage()};
    std::thread{RXAD::loadAD}.join();
    EXPECT_THAT(child.events().host, IsEmpty());
}

TEST(Bridge, OnlyASavedPictureIsCountedAndOnlyOnTheFrameThread) {
    Player child{onEmptyStage()};
    // The thread has ended before the count is read, so all three answers are in and the 0 shows
    // that they wait for a frame.
    std::thread{[&] {
        for (bool saved : {true, false, true}) child.library().pictureDidSave(saved);
    }}.join();
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 0);

    child.tick();
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 2);
    EXPECT_THAT(child.events().log, Contains(">>>>>>pictureDidSave").Times(2));
    EXPECT_THAT(child.events().log, Contains(">>>>>>lalalalalalalalal>>>>>>>>>").Times(3));

    // No tick follows, so the restart itself must count the waiting answer.
    child.library().pictureDidSave(true);
    child.restart();
    EXPECT_EQ(child.storedInt("CAKE_PICTURE"), 3) << "an answer that came just before the end";
}

}  // namespace
