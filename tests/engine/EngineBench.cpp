/*
 * Brings the engine up before each test on an offscreen surface and shuts it down after, and lends
 * tests ways to step frames, send touches, make pictures and read pixels. tick() runs frames with
 * their painting switched off. pixel() goes through window(), which paints the stage first, so a
 * test sees its latest changes without a tick.
 */
#include "tests/engine/EngineBench.h"

EngineBench::EngineBench() {
    witness() = {.logged = [this](std::string_view line) { log.emplace_back(line); }};
    surface.emplace(kPixels, kPixels);
    package().setFolder(folder.path());
    dataFolder().open(folder.path());
    stage().setSurfaceSize({kPixels, kPixels});
    stage().setWindowSize({100, 100});
    stage().setPaintsFrames(false);
    stage().push(scene = Scene::create());
    tick();
}

EngineBench::~EngineBench() {
    shutDown();
    // Counted after shutDown(), so an object that outlives its test fails that test.
    EXPECT_EQ(Object::liveCount(), 0u);
    witness() = usualWitness;
}

void EngineBench::tick(int frames) {
    while (frames-- > 0) stage().runFrame();
}

void EngineBench::tap(Point at, int finger) {
    touch(TouchPhase::began, at, finger);
    touch(TouchPhase::ended, at, finger);
}

std::string EngineBench::picture(std::string name, Size points, const std::function<Rgba(int, int)>& paint) {
    Image image{static_cast<int>(2 * points.width), static_cast<int>(2 * points.height)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = paint(x, y);
    }
    image.savePng(package().path(name), Image::Alpha::keep);
    return name;
}

std::string EngineBench::picture(std::string name, Size points, Rgba color) {
    return picture(std::move(name), points, [color](int, int) { return color; });
}

Sprite* EngineBench::patch(Rgba color, Point at, Size size) {
    // The name tells colour and size, such as 255-0-0-255-10x10.png, so patches that differ in
    // either get files of their own.
    const auto name =
        fmt::format("{}-{}-{}-{}-{}x{}.png", color.r, color.g, color.b, color.a, size.width, size.height);
    Sprite* sprite = Sprite::create(picture(name, size, color));
    sprite->setPosition(at);
    return sprite;
}

Rgba EngineBench::pixel(Point at) {
    const glm::ivec2 place = stage().windowToPixel(at);
    return window().at(place.x, place.y);
}

Image EngineBench::window() {
    stage().paint();
    Image window{kPixels, kPixels};
    surface->readPixels(window.pixels);
    return window;
}

void EngineBench::loseContext() {
    stage().pause();
    // The old surface goes before the new one is made, and the renderer hears of the new one
    // before the stage resumes.
    surface.reset();
    surface.emplace(kPixels, kPixels);
    renderer().contextRecreated();
    stage().resume();
}
