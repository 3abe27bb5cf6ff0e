// The engine on its own: a 100 x 100 point window at two pixels to a point, an empty scene, and a
// package into which a test draws the pictures it needs.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "host/headless/OffscreenSurface.h"
#include "host/headless/TemporaryFolder.h"

using namespace engine;

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kBackdrop{0, 0, 0, 255};

MATCHER_P(IsAt, point, fmt::format("is at {}, {}", point.x, point.y)) {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, point) < 1e-3f;
}

class EngineBench : public testing::Test {
protected:
    EngineBench();
    ~EngineBench() override;

    void tick(int frames = 1);
    void tap(Point at, int finger = 0);
    void touch(TouchPhase phase, Point at, int finger = 0) { input().touch(phase, finger, at); }

    /// Puts a picture into the package and returns its name. The function gets pixels from the top left.
    std::string picture(std::string name, Size points, const std::function<Rgba(int, int)>& paint);
    std::string picture(std::string name, Size points, Rgba color);
    Sprite* patch(Rgba color, Point at, Size size = {10, 10});
    void file(std::string_view name, std::string_view text) { writeFile(package().path(name), text); }

    /// The window as it is drawn now.
    Rgba pixel(Point at);
    Image window();
    void loseContext();

    host::TemporaryFolder folder;
    Scene* scene = nullptr;
    std::vector<std::string> heard;  // for a test's callbacks to write in
    std::vector<std::string> log;

private:
    static constexpr int kPixels = 200;

    std::optional<host::OffscreenSurface> surface;
    Witness usualWitness = witness();
};
