// The result display of the hand doctor: the healed hand on a table, to be turned over and admired.
#pragma once

#include <optional>

#include "Classes/salon/flow/display/PatientDisplay.h"

class MRB_HandDisplayScene : public PatientDisplay {
public:
    /// The level parks the palm and the back in `GameSharedService` first.
    static Scene* scene(Node* levelNode, RenderTexture* texture, Node* patient) {
        return create()->stageWith(levelNode, texture, patient);
    }
    static MRB_HandDisplayScene* create() { return build<MRB_HandDisplayScene>(); }
    bool init();

private:
    void shouFanzhuanCallback();
    void shoubeiClickCallBack();
    void shouxinClickCallBack();
    void turnHand(float backScaleX);
    void handFanZhuanCallBack();
    void handFanZhuanEndCallBack();
    void showSide(Sprite* front, Sprite* behind);
    void settlePicture() override;

    Ref<Sprite> palmSprite;
    Ref<Sprite> backSprite;
    Ref<MenuItem> flipItem;
    bool isBackShown = false;
    std::optional<float> backTurningTo;  ///< the back's scale x when the turn under way ends
};
