// The game's calls to its host: one wrapper for each static method of the host's RXJni class. Scenes reach
// them through the RX facades; only the back-key handlers call one directly.
//
// All of them belong to the GL thread. A call that cannot be made is skipped without a word.
#pragma once

#include <jni.h>

/// Stored by JNI_OnLoad; null until then.
extern JavaVM* sBridgeJavaVM;

// Adverts
void loadADJNI();
void showADJNI(bool show);
void removeADJNI();
void moveAdTopJNI();
void moveAdDownJNI();
void showADInterstritialJNI();
void loadInmobiJNI();
void showInmobiJNI(bool show);
void loadChartBoostJNI();
void showTJJNI();

// Analytics
void logFlurryEventJNI(const char* name);
void logFlurryTimedEventJNI(const char* name);
void endFlurryTimedEventJNI(const char* name);

// Promotion
void addToScreenJNI();
void openvextuUrlJNI();
void showMoreAppJNI();
void setLocalNotificationJNI(int id, const char* title, const char* message, int seconds);
void cancelLocalNotificationJNI(int id);

// Pictures
void saveToAlbumWithFileJNI(const char* path);
void shareByEmailWithFileJNI(const char* path);
void showPickPhotoWindowJNI();
bool canShareJNI();

// The host's own dialogs
void showExitConfirmDlgJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();

// Progress: the folder where it could not be saved, once a launch, so that the host can say so
void cannotSaveProgressJNI(const char* folder);
