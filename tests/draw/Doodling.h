// The way to the doodle screen, and the moves that a child makes there.
#pragma once

#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "tests/support/Play.h"

inline constexpr Color kPaper{40, 160, 90};
inline constexpr Color kFirstPencil{196, 0, 0};
inline constexpr int kFirstCellTag = 10086;

enum Pen { pencil, highlighter, twoColour, chalk, rainbow };
enum class Tool { pen = 56, stamp = 108, eraser = 160 };  ///< by the left edge of its button

/// A display whose picture is plain paper, far beyond the window.
inline Visit showingPaper() {
    return inScene([] {
        Node* work = Node::create();
        work->add(ColorLayer::create(kPaper, 255, {2000, 2000}))->setPosition({-500, -500});
        return MRB_DisplayScene::scene(work, nullptr, nullptr);
    });
}

inline Player& startDoodling(Player& child) {
    return child.tap("ui_draw_button1.png").waitForClass("DrawScene");
}

inline Player& stopDoodling(Player& child) {
    return child.tap("draw_zfh1.png").waitFor("ui_draw_button1.png");
}

inline Visit doodling() {
    Visit visit = showingPaper();
    visit.arrive = [toDisplay = visit.arrive](Player& child) {
        toDisplay(child);
        startDoodling(child);
    };
    return visit;
}

/// Also waits for the picker, if the tool has one, to drop in.
inline Player& take(Player& child, Tool tool) {
    return child.tap(Point{static_cast<int>(tool) + 25, windowSize().height - 78}).wait(0.5s);
}

inline Player& choosePen(Player& child, Pen pen) {
    return child.tap(child.findClass("DrawPenTypeSegmentedControl")->toWindow({27 + 52.5f * +pen, 27}));
}

inline Button* cell(Player& child, int index) {
    for (Button* button : child.all<Button>()) {
        const bool isSegment = button->imageName().starts_with("draw_ui");
        if (button->tag() == kFirstCellTag + index && !isSegment) return button;
    }
    throw std::runtime_error("no such cell");
}

inline Player& pick(Player& child, int index) {
    return child.tap(cell(child, index)).wait(0.5s);
}

inline Player& closePicker(Player& child) {
    return child.tap("draw_gbbtn.png").wait(0.5s);
}

inline Player& stroke(Player& child, Point from, Point to) {
    return child.drag(from).to(to).release();
}

/// What the window shows below the top bar.
inline std::vector<Rgba> drawingArea(Player& child) {
    const Image shot = child.screenshot();
    const int barRows = static_cast<int>(110 * shot.height / windowSize().height);
    return {shot.pixels.begin() + barRows * shot.width, shot.pixels.end()};
}
