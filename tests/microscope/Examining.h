// How a child steers the microscope and cleans what she finds under it.
#pragma once

#include "Classes/salon/hand/microscope/MRB_MicroscopeOperateScene.h"
#include "tests/support/Play.h"

namespace microscope {

inline constexpr const char* kNext = "ui_right_1.png";
inline constexpr const char* kBack = "ui_left_1.png";
inline constexpr const char* kSkin = "ui_bgt_5.jpg";
inline constexpr const char* kLens = "fangdajing1.png";
inline constexpr const char* kKnob = "yaogan2.png";

// Dirt is matched by the start of its image name, so zangdongxi covers zangdongxi2.png. The
// cleaning test works through the kinds in this order.
inline constexpr struct Cure {
    const char *dirt, *tool;
} kCures[] = {{"zhenjun", "xiaoduye1.png"},
              {"zangdongxi", "xiguan.png"},
              {"huizhijia", "moshabang.png"},
              {"liefeng", "yaogao1.png"},
              {"chongzi", "niezi1.png"}};

inline Visit atOverview() {
    return inScene(&MRB_MicroscopeOperateScene::scene);
}

inline void examine(Player& child, int fingertip) {
    child.tap(child.all("tip.png").at(fingertip)).waitFor(kLens);
}

inline void goBack(Player& child) {
    child.tap(kBack).waitFor(kNext);
}

// Also what lies hidden behind the lens's surround.
inline std::vector<Ref<Node>> dirtLeft(Player& child, std::string_view kind = "") {
    std::vector<Ref<Node>> left;
    for (Node* item : child.get(kSkin)->children()) {
        // Dirt counts as gone once it is hidden, fully transparent or shrunk to nothing;
        // half-cleaned dirt still counts. An empty kind matches every name.
        const bool there = item->isVisible() && item->opacity() > 0 && item->scale() > 0;
        if (there && item->imageName().starts_with(kind)) left.push_back(item);
    }
    return left;
}

inline void push(Player& child, Point direction, host::Seconds time) {
    child.drag(kKnob).by(direction * 6.0f).wait(time).release().wait(0.4s);
}

inline void steerTo(Player& child, const Node* item) {
    const Point middle = child.center(kKnob);
    auto knob = child.drag(kKnob);
    for (int frame = 0; frame < 90; ++frame) {
        // The knob's offset is corrected at each step and limited to 6 on either axis: an item 40
        // right of the lens and 3 below it gives (6, -3). Nothing reports whether the item
        // arrived, so a caller has to measure that.
        knob.to(middle + glm::clamp(child.at(item) - child.at(kLens), -6.0f, 6.0f)).wait(0.02s);
    }
    knob.release().wait(0.4s);
}

// Does not check that the tool worked, so tests can also try the wrong one.
inline void useOn(Player& child, const char* tool, const Node* item) {
    child.drag(tool, {0.5f, 0.93f}).stride(1000).onto(item).rub(60);
    child.waitFor(kBack).wait(3s);
}

}  // namespace microscope
