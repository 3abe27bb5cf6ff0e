// What the host has told us about the device that the game runs on.
#pragma once

#include "engine/core/Service.h"

namespace engine {

enum class Language { english = 0, japanese = 1 };

/// Layouts differ by platform. Every host that we have counts as an Android phone.
enum class Platform { android, iPhone, iPad };

struct Device {
    Language language = Language::english;
    Platform platform = Platform::android;
};

inline Device& device() {
    return service<Device>();
}

}  // namespace engine
