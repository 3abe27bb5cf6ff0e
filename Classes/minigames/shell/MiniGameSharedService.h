// The prize that the mini-games are played for. The map's prompt leaves it here; while one is held
// the games have a target score, and reaching it leads to the prize boxes.
#pragma once

#include "Classes/Prelude.h"

class MiniGamePropInfo : public Object {
public:
    static MiniGamePropInfo* create() { return make<MiniGamePropInfo>(); }

    /// The picture that comes out of the winning box.
    const std::string& getPicName() const { return picName; }
    void setPicName(std::string name) { picName = std::move(name); }
    /// The setting that winning sets to true.
    const std::string& getKeyName() const { return keyName; }
    void setKeyName(std::string name) { keyName = std::move(name); }
    /// How many boxes there are to choose from.
    int getBoxNum() const { return boxNum; }
    void setBoxNum(int count) { boxNum = count; }

private:
    std::string picName;
    std::string keyName;
    int boxNum = 1;
};

class MiniGameSharedService : public Object {
public:
    static MiniGameSharedService* getGameInstance() { return &service<MiniGameSharedService>(); }

    /// Null in free play.
    Ref<MiniGamePropInfo> propInfo;
};

inline MiniGamePropInfo* heldPrize() {
    return MiniGameSharedService::getGameInstance()->propInfo;
}
