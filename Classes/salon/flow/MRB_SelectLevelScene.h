// The map of the town. Each time it comes up it reads the progress and lets the car drive on: to a
// level, whose card then opens, or to the mini-game spot where the next key is won.
#pragma once

#include "Classes/salon/flow/CarRoute.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_SelectLevelScene : public QBBaseScene {
public:
    static Scene* scene();
    static MRB_SelectLevelScene* create() { return build<MRB_SelectLevelScene>(); }
    bool init();

    /// The highest level passed, or 0.
    static int getMaxLevelPassed();
    /// Whether key n, which opens level n + 1, has been won.
    static bool bMiniGameLevelUnlocked(int key);

    void enterStage() override;
    void touchesBegan(Touches touches) override;

private:
    static constexpr int kLevelIconTag = 10;
    static constexpr int kFirstPlaceTag = 100;

    static int carPlace();
    static void storeCarPlace(int place);
    static bool isLocked(int level) { return level > 1 && !bMiniGameLevelUnlocked(level - 1); }
    static std::string levelImage(int level, bool locked);

    // The screen: MRB_SelectLevelScene.cpp.
    void initLevels();
    void initButton();
    void refreshlevels();
    Sprite* levelIcon(int level) const {
        return levelHolders[level - 1]->childWithTag<Sprite>(kLevelIconTag);
    }
    void selectedLevel(Node* holder);
    void goToLevelScene();
    void miniItemSelected(MenuItem* item);
    void clickHome();
    void clickMore();

    // The car: MapCar.cpp.
    void moveCar();
    void carStartMove(int targetLevel);
    void carAutoMoveToTargetCall();
    void carMoveToMiniGame(int spot);
    void carMoveToMiniGameCallBack();
    void displayCarwithOutMove(int level);
    void displayCarInMiniGamewithOutMove(int spot);
    void driveCar(Point from, Point to, void (MRB_SelectLevelScene::*onArrival)());
    void setCarMoving(bool moving);
    void parkCar(Point cameFrom, Point at);
    void blinkLevel(int level);

    Ref<Layer> leftTopLayer;
    Ref<Layer> rightBottomLayer;
    Ref<Sprite> background;
    Ref<Node> town;  ///< the part of the background that a 2:3 window shows, where the map's places are
    Ref<Sprite> carSprite;
    Ref<MenuItem> homeItem;
    std::vector<Ref<Sprite>> levelHolders;
    std::vector<Ref<MenuItem>> miniGameItems;
    Ref<Menu> spotMenu;

    float mapScale = 0.5f;  // points to a pixel of the map
    int currentLevelIndex = 0;
    std::size_t segmentCount = 0;
    bool isCarMoving = false;
};
