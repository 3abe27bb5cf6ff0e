/*
 * Lays out one row of tools per step and keeps just the current row on screen, with the others
 * parked far to the side. Rows up to the French tip hold touchable sprites that are dragged over
 * the nail, and later rows hold menu buttons, so code that casts a tool must first know its row's
 * kind. slide() changes rows, while pickUp() and putDown() follow a dragged tool. Each tool
 * remembers its home, and the arrived listener is called whenever one gets back there.
 */
#include "Classes/salon/ornament/closeup/ToolRows.h"

#include "Classes/salon/ornament/Nail.h"
#include "Classes/toolkit/ui/Layout.h"

using namespace ornament;

namespace {

// Indexed by step, but not in rising order: French patterns have 700000, ahead of the gems'
// 500000. A step therefore cannot be worked out by dividing a tag.
constexpr std::array<int, kStepCount> kTagBases{100000, 200000, 300000, 400000, 700000, 500000, 600000};
constexpr int kBarZ = 1;
constexpr int kToolZ = 2;

constexpr float kParkLeftX = -2.7f * kDesignSize.width;
constexpr float kParkRightX = 2.7f * kDesignSize.width;
constexpr float kDragRowY = 0.18f * kDesignSize.height;
constexpr float kButtonRowY = 0.05f * kDesignSize.height;

constexpr float kRestingScale = 0.31f;
constexpr float kHeldScale = 0.5f;
constexpr float kHeldRotation = -50;

struct BottleImages {
    const char* glass;
    const char* polish;
};
// Indexed by step, wide bottles first and thin ones second.
constexpr BottleImages kBottles[] = {{"tool_zjy_5.png", "tool_zjy_6.png"},
                                     {"tool_zjy_7.png", "tool_zjy_8.png"}};

bool isDragRow(int step) {
    return step <= kFrenchTip;
}

Sprite* addUnderlay(Node* tool, const char* image) {
    return addSprite(tool, image, tool->size().center(), -1);
}

}  // namespace

ToolRows::ToolRows(Node* toolLayer, const CloseUpStyle& style, int firstStep, Listeners listeners)
    : toolLayer(toolLayer), style(style), listeners(std::move(listeners)) {
    Sprite* toolBar = addSprite(toolLayer, "ui_db.png", kDesignSize.at(0.5f, 0), kBarZ, {0.5f, 0});
    spanWindow(toolBar, toolLayer->scale());
    for (int step = 0; step < kStepCount; ++step) {
        addRow(step, toolBar->width());
        if (step != firstStep) park(step, kParkRightX);
    }
    // Changes only where the wide bottles are now. Their stored home is untouched, so a later
    // slide still ends at the drag row's height.
    for (const Tool& tool : toolRows[kWidePolish]) tool.node->setY(toolRows[firstStep].front().home.y);
}

Node* ToolRows::createDragTool(int step, int number) {
    auto* tool = toolLayer->add(make<KWTouchableSprite>(), kToolZ);
    if (step == kFrenchTip) {
        tool->showFile(numbered("ty_csz_jf_%d.png", number));
    } else {
        tool->showFile(kBottles[step].glass);
        // Thin bottles carry on where the wide ones stop: with eight in a row, wide bottle 3 gets
        // colour 3 and thin bottle 3 gets colour 11.
        addUnderlay(tool, kBottles[step].polish)
            ->setColor(style.setNailPolishColor(step * kToolsInARow + number));
    }
    tool->initSprite();
    // The tool is placed by the middle of its top edge, so kDragRowY is the height of that edge.
    tool->setAnchor({0.5f, 1});
    tool->setScale(kRestingScale);
    tool->setDelegate(listeners.dragged);
    return tool;
}

Node* ToolRows::createButton(int step, int number) {
    // Listed in step order from kPattern, the same order as the pressed listeners.
    const std::array rows{style.patterns, style.frenchPatterns, style.gems, style.cartoons};
    const std::string icon = numbered(rows[step - kPattern].icon, number);
    MenuItem* button = addButton(toolLayer, icon, icon, listeners.pressed[step - kPattern], kToolZ);
    if (step >= kGem) addUnderlay(button, "ui_dbh_1.png");
    return button;
}

void ToolRows::addRow(int step, float barWidth) {
    std::vector<Tool>& row = toolRows[step];
    for (int index = 0; index < kToolsInARow; ++index) {
        Node* tool = isDragRow(step) ? createDragTool(step, index + 1) : createButton(step, index + 1);
        row.push_back({tool, {}});
        tool->setTag(kTagBases[step] + index);

        // The first tool measures the row, in whole points.
        const float width = row.front().node->width() * row.front().node->scale();
        // Suppose eight tools 80 wide, a bar of 1000 and a design width of 1100. The gap is 360 /
        // 7, cut to 51, and the margin is 50. The first home is then at 50 + 51 + 40 = 141 and the
        // second at 272, which is one tool and one gap further.
        const float gap = std::trunc((barWidth - kToolsInARow * width) / (kToolsInARow - 1));
        const float margin = std::trunc(std::trunc(kDesignSize.width - barWidth) / 2);
        const auto place = static_cast<float>(index);
        row.back().home = {margin + gap * (place + 1) + std::trunc(width) * (place + 0.5f),
                           isDragRow(step) ? kDragRowY : kButtonRowY};
        tool->setPosition(row.back().home);
    }
}

// Touches go off first, so a parked row cannot be picked up.
void ToolRows::park(int step, float x) {
    setTouchable(step, false);
    for (const Tool& tool : toolRows[step]) tool.node->setX(x);
}

// The listener runs once per tool and not once per row.
void ToolRows::sendHome(const Tool& tool, float seconds) {
    tool.node->run(sequence(moveTo(seconds, tool.home), call(listeners.arrived)));
}

void ToolRows::slide(int fromStep, int toStep) {
    for (const Tool& tool : toolRows[toStep]) sendHome(tool, 0.3f);
    // Going forward from step 2 to 3 parks row 2 on the left, and going back brings it in from
    // there while row 3 leaves for the right.
    park(fromStep, toStep < fromStep ? kParkRightX : kParkLeftX);
}

void ToolRows::setTouchable(int step, bool touchable) {
    // Button rows hold menu items, for which the cast below would be invalid.
    if (!isDragRow(step)) return;
    for (const Tool& tool : toolRows[step])
        static_cast<KWTouchableSprite*>(tool.node)->setTouchEnabled(touchable);
}

// Counts from 1, so that 0 can mean the tool is not in this row.
int ToolRows::numberOf(int step, const Node* tool) const {
    const auto& row = toolRows[step];
    const auto found = std::ranges::find(row, tool, &Tool::node);
    return found == row.end() ? 0 : static_cast<int>(found - row.begin()) + 1;
}

void ToolRows::pickUp(KWTouchableSprite* tool) {
    tool->setScale(kHeldScale);
    tool->setRotation(kHeldRotation);
}

bool ToolRows::isHeld(int step) const {
    // The row test comes first because it guards the cast in the lambda.
    return isDragRow(step) && std::ranges::any_of(toolRows[step], [](const Tool& tool) {
               return static_cast<KWTouchableSprite*>(tool.node)->isDragging();
           });
}

// Only for drag rows, as the cast is not guarded here. The released tool goes home even if it no
// longer counts as dragging, and so does any other tool still held by another finger. With null,
// only the held ones go.
void ToolRows::putDown(int step, KWTouchableSprite* released) {
    for (const Tool& tool : toolRows[step]) {
        if (tool.node != released && !static_cast<KWTouchableSprite*>(tool.node)->isDragging()) continue;
        tool.node->setRotation(0);
        tool.node->setScale(kRestingScale);
        sendHome(tool, 0.2f);
    }
    // The row takes no touches on the way home; the arrived listener is what turns them on again.
    setTouchable(step, false);
}
