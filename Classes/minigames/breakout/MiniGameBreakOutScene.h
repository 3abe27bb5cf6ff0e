// Brick breaker: keep the ball in play with the paddle until the wall is gone. Some bricks drop an
// extra ball or a rocket.
#pragma once

#include "Classes/minigames/breakout/BreakOutPieces.h"
#include "Classes/minigames/shell/MiniGame.h"

class MiniGameBreakOutScene : public MiniGame {
public:
    static Scene* scene();
    static MiniGameBreakOutScene* create() { return build<MiniGameBreakOutScene>(); }
    bool init();

    void update() override;
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;

private:
    template <class Piece>
    Piece* addPiece(std::string_view image, int z) {
        Piece* piece = add(make<Piece>(), z);
        piece->showFile(MiniGameUtil::getBreakOutPath(image));
        return piece;
    }

    // The field, the balls and the bricks: MiniGameBreakOutScene.cpp.
    void AddBallToScene();
    int confirmColorId() const;
    int getColorMatrixId(int layout, int row, int column) const;
    void InitBrickMatrix();
    void addWalls();
    bool isKnockedOut(const Brick* brick);
    int coins() const override { return score / 4; }

    // The gifts: BreakOutProps.cpp.
    void addProps();
    void CreateProp(Point at);
    bool catches(PropElement* prop);
    void moveProps();
    void moveRocket();
    bool HitRockrt(const Brick* brick) const;

    Rect field;
    Size wallSize;
    float propLine = 0;       // bricks above it drop nothing
    std::vector<int> colors;  // the picture's number for each colour class

    Ref<Plate> paddle;
    std::vector<Ref<Ball>> balls;  // those in play
    std::vector<Ref<Brick>> bricks;
    Ref<PropElement> ballProp;
    Ref<PropElement> rocketProp;
    Ref<PropElement> rocket;  // on the paddle or in flight
};
