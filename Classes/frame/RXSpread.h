// The host's promotion services: the home-screen shortcut, more apps, the maker's page and local
// notifications.
#pragma once

class RXSpread {
public:
    RXSpread() = delete;

    static void addToScreen();
    static void openvextuUrl();
    static void loadChartBoost();
    static void showMoreApp();

    /// Hooks at the launch and at the opening of the doodle screen. Neither moment is reported.
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}

    /// The host counts whole seconds. The last argument is ignored.
    static void setLocalNotification(const char* message, int id, double delaySeconds, int);
    static void cancelLocalNotification(int id);

    /// Three reminders, a day apart, the first after the delay. They replace any that are still waiting.
    static void scheduleBonusNotification(int delaySeconds);
    static void cancelBonusNotification();
};
