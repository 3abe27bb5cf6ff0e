// The bar at the bottom of a close-up, and its seven rows of eight tools. One row is at home on the bar; the
// others wait off the screen. The first three rows are dragged to the nail, and the rest are buttons.
#pragma once

#include "Classes/salon/ornament/closeup/CloseUpStyle.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"

class ToolRows {
public:
    static constexpr int kToolsInARow = 8;

    struct Listeners {
        KWTouchableSpriteDelegate* dragged;
        std::array<MenuItem::Handler, kStepCount - kPattern> pressed;  ///< for each row of buttons
        Callback<Node*> arrived;                                       ///< a tool has come home
    };

    ToolRows(Node* toolLayer, const CloseUpStyle& style, int firstStep, Listeners listeners);

    /// The row that leaves waits on the side that it would come back from.
    void slide(int fromStep, int toStep);
    /// Only the drag rows can be locked; they are whenever their tools are on the move.
    void setTouchable(int step, bool touchable);

    /// 1 to 8, or 0 for what is not a tool of that row.
    int numberOf(int step, const Node* tool) const;
    static void pickUp(KWTouchableSprite* tool);
    bool isHeld(int step) const;
    /// Sends home the released tool, and any other that a second finger still holds.
    void putDown(int step, KWTouchableSprite* released);

private:
    struct Tool {
        Node* node;
        Point home;
    };

    Node* createDragTool(int step, int number);
    Node* createButton(int step, int number);
    void addRow(int step, float barWidth);
    void park(int step, float x);
    void sendHome(const Tool& tool, float seconds);

    Node* toolLayer;
    const CloseUpStyle& style;
    Listeners listeners;
    std::array<std::vector<Tool>, kStepCount> toolRows;
};
