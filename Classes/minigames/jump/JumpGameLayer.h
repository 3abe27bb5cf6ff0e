// The tall sky that scrolls past the jumper, filled with items a screen ahead of it.
#pragma once

#include "Classes/minigames/jump/Jumper.h"

/// An item or a cloud.
class GameElement : public Sprite {};

class JumpGameLayer : public Layer {
public:
    /// `backdrop` scrolls along at a quarter of the speed.
    static JumpGameLayer* createLevel(Node* backdrop);
    static constexpr float kSkyHeight = 48'000;

    Jumper* jumper() const { return jumper_; }
    void tilted(const Tilt& reading) override { tilt = reading; }
    void update() override;

private:
    void loadLevel(Node* backdrop);
    GameElement* addElement(std::string_view image, int number, int z);
    void InitMatrix();
    void InitOneMatrix(int id);
    void didOperate();
    void MatrixUpdate();
    void meetItems();
    void moveClouds();

    Ref<Jumper> jumper_;
    std::vector<Ref<GameElement>> items;
    std::vector<Ref<GameElement>> clouds;
    Tilt tilt;
    float nextItemY = 0;
};
