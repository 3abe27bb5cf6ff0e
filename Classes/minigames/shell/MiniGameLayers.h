// The layers that the mini-games' screens are built on. They are the salon's, with small differences.
#pragma once

#include "Classes/frame/HostBridge.h"
#include "Classes/minigames/shell/MiniGameUtil.h"
#include "Classes/toolkit/ui/QBBgLayer.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

/// The base of every full screen: the back key asks the host whether to leave the game.
class MiniGameBaseLayer : public Layer {
public:
    bool init() {
        watchKeys();
        return true;
    }
    void backKeyPressed() override { showExitConfirmDlgJNI(); }
};

class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    /// A close button's handler, for any layer.
    static void ClosePopLayer(Node* layer) { layer->removeFromParent(); }
};

class MiniGameBgLayer : public QBBgLayer {
public:
    static MiniGameBgLayer* layerWithFile(std::string_view file, Point side) {
        return layerWithTexture(pictures().texture(file), side);
    }
    static MiniGameBgLayer* layerWithTexture(Texture* texture, Point side);
};

using MiniGamePopLayerCloseDelegate = PopLayerCloseDelegate;

namespace MINIGAMEUI {

/// A pop layer that remembers having been touched.
class MiniGamePopLayer : public QBUI::QBPopLayer {
public:
    static MiniGamePopLayer* create(std::initializer_list<Node*> children = {});
    static MiniGamePopLayer* create(const QBUI::PopDialog& dialog);

    bool wasTouched() const { return touched; }
    bool touchBegan(const Touch& touch) override;

private:
    bool touched = false;
};

}  // namespace MINIGAMEUI
