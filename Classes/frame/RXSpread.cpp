/*
 * Forwards promotion requests to the host bridge, and builds the daily bonus reminders out of
 * single notifications with the ids 1 to 3.
 */
#include "Classes/frame/RXSpread.h"

#include "Classes/frame/HostBridge.h"

namespace {

constexpr int kBonusReminders = 3;
constexpr double kSecondsPerDay = 86400;
constexpr const char* kBonusMessage = "Your Daily Bonus is ready! Get it Now!";

}  // namespace

void RXSpread::addToScreen() {
    addToScreenJNI();
}
void RXSpread::openvextuUrl() {
    openvextuUrlJNI();
}
void RXSpread::loadChartBoost() {
    loadChartBoostJNI();
}
void RXSpread::showMoreApp() {
    showMoreAppJNI();
}

// Sends an empty title and drops the fraction of a second: 59.9 becomes 59.
void RXSpread::setLocalNotification(const char* message, int id, double delaySeconds, int) {
    setLocalNotificationJNI(id, "", message, static_cast<int>(delaySeconds));
}

void RXSpread::cancelLocalNotification(int id) {
    cancelLocalNotificationJNI(id);
}

// A delay of 3600 gives reminders after 3600, 90000 and 176400 seconds.
void RXSpread::scheduleBonusNotification(int delaySeconds) {
    cancelBonusNotification();
    for (int id = 1; id <= kBonusReminders; ++id) {
        setLocalNotification(kBonusMessage, id, delaySeconds + (id - 1) * kSecondsPerDay, 0);
    }
}

// Must cover the same ids as the scheduling loop, or old reminders would remain.
void RXSpread::cancelBonusNotification() {
    for (int id = 1; id <= kBonusReminders; ++id) {
        cancelLocalNotification(id);
    }
}
