// The pet spa's paw with its mud, burrs and grimy claws, and the prompts that point at them. Whatever a tool
// can change is made once in a run and parked in the play state, so that it outlasts the close-ups.
#include "Classes/salon/care/GetRandom.h"
#include "Classes/salon/petspa/ClawArt.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"

namespace {

// Top left corners, in art pixels.
constexpr Point kBodyCorner{0, 540};
constexpr Point kFoamCorner{66, 550};
constexpr Point kDirtCorner{132, 386};

struct BurrPlace {
    Point onBody;  ///< a fraction of the body's picture
    // The tuft is a child of its burr: 1 draws it in front of the burr, -1 behind it.
    int tuftZ;
};

constexpr std::array<BurrPlace, 3> kBurrPlaces{
    {{{0.5f, 0.65f}, 1}, {{0.4f, 0.45f}, 1}, {{0.65f, 0.35f}, -1}}};

constexpr int kFifthToe = 4;

// Gives the toe a layer of grime in a texture of its own, which cleanClaws can rub away bit by
// bit. That finds the layer by its tag and places the eraser in the toe's coordinates.
void addClawLayer(ToeSprite* toe, Size size, const std::string& picture, int z, int tag) {
    RenderTexture* layer = toe->add(RenderTexture::create(size), z, tag);
    layer->setPosition(size.center());  // so that it shares the toe's coordinates
    Sprite* art = Sprite::create(picture);
    art->setPosition(toe->size().center());
    layer->paint({art});
}

}  // namespace

void MRB_AniSpaScene::initBody() {
    bodyBaseSprite =
        addSprite(bodyLayer, "spa_body_cat_2.png", kBodyCorner * sizeScale, kBodyBaseZ, kTopLeft);
    bodyTopSprite = addSprite(bodyLayer, "spa_body_cat_1.png", kBodyCorner * sizeScale, kBodyTopZ, kTopLeft);

    // The leading colons are needed, since plain pawToes is the member vector here. Four toes give
    // 4 > 4, which is false; the bear's five give true.
    const bool fiveToes = ::pawToes(game().petKind).size() > kFifthToe;
    bubblesSprite = addSprite(bodyLayer, fiveToes ? "spa_tool_pp_wz.png" : "spa_tool_pp_sz.png",
                              kFoamCorner * sizeScale, kBubblesZ, kTopLeft);
    // The foam lies under the mud and shows only through erased holes, from the moment the soap is
    // picked up.
    bubblesSprite->setVisible(false);
}

void MRB_AniSpaScene::initRenderTextureLayer() {
    eraserBrush = Sprite::create("mouth1.png");
    eraserBrush->setBlend(kBlendErase);

    Ref<RenderTexture>& parked = game().petDirtTexture;
    if (!parked) {
        Sprite* dirt = Sprite::create("spa_tool_zw.png");
        dirt->setAnchor(kTopLeft);
        dirt->setPosition(kDirtCorner * sizeScale);
        parked = RenderTexture::create(kDesignSize);
        parked->setPosition(kDesignSize.center());
        // Painted from back to front. The texture covers the whole design size, centred on it, so
        // the sprites keep their body layer coordinates. The clean paw is included because this
        // texture hides the real one.
        parked->paint({bodyBaseSprite, bodyTopSprite, dirt});
    }
    dirtTexture = bodyLayer->add(parked, kDirtZ);
}

void MRB_AniSpaScene::initBurrs() {
    Ref<Sprite>& parked = game().petBurrContainer;
    // Must be read before the container is made. On later visits it still holds the burrs that are
    // left, and adding new ones would bring back those already pulled.
    const bool firstVisit = !parked;
    if (firstVisit) parked = Sprite::create();
    burrContainer = bodyLayer->add(parked, kDirtZ);
    if (!firstVisit) return;
    for (int type = 0; type < std::ssize(kBurrPlaces); ++type) addRoan(type);
}

void MRB_AniSpaScene::addRoan(int type) {
    const auto [onBody, tuftZ] = kBurrPlaces[type];
    const Point jitter{getRandom(2, 5), getRandom(-2, 3)};
    Sprite* burr = addSprite(burrContainer, "spa_tool_mc_1.png",
                             bodyBaseSprite->size().at(onBody.x, onBody.y) + jitter, 2, {0.5f, 0.2f});
    addSprite(burr, "spa_tool_mc_2.png", burr->size().at(0.5f, 0.46f), tuftZ);
}

void MRB_AniSpaScene::initToes() {
    const Size clawSize = pictureSize(kReferenceClaw);
    for (int index = 0; const PawToe& kind : ::pawToes(game().petKind)) {
        Ref<ToeSprite>& parked = game().spaToes[index];
        // A parked toe keeps its clipped pictures and whatever grime was rubbed off, so only an
        // empty slot gets a new one.
        if (!parked) parked = makeToe(kind, index);
        kind.pose.applyTo(parked, clawSize, kPawToeScale);
        // The order has to stay that of the indices, because cleanClaws counts the layer tags up
        // along this vector.
        pawToes.push_back(bodyLayer->add(parked, kToeZ));
        ++index;
    }
}

ToeSprite* MRB_AniSpaScene::makeToe(const PawToe& kind, int index) {
    ToeSprite* toe = ToeSprite::spriteWithFileName(clawPicture(kind, ClawArt::toe));
    addSprite(toe, clawPicture(kind, ClawArt::claw), toe->size().center(), -2)->setTag(kToeNailLayerTag);

    const Size size = index == kFifthToe ? pictureSize(kReferenceClaw) : kDesignSize;
    // Each toe has its own tag in both ranges, such as base + 2 for the third. The claw cleaner
    // rubs off this layer, and the spray the one above it.
    addClawLayer(toe, size, fmt::format("spa_tool_zjh_{}.png", kind.claw), 2, kToePaintTagBase + index);
    addClawLayer(toe, size, fmt::format("spa_tool_zjy_{}.png", kind.claw), 3, kToeSecondPaintTagBase + index);
    return toe;
}

void MRB_AniSpaScene::initPrompt() {
    for (const PawToe& kind : ::pawToes(game().petKind)) {
        pawPrompts.push_back(addSprite(bodyLayer, "ui_tap_2.png", place(kind.pose.prompt), kPromptZ));
    }
    // Hidden at first; changeStep sets them blinking when the claw choice is reached.
    stopPrompt();
}

void MRB_AniSpaScene::showPrompt() {
    // One blink takes 1.1 seconds. Call stopPrompt first, as changeStep does, or two loops would
    // fight over the opacity.
    for (Sprite* prompt : pawPrompts) prompt->run(forever(sequence(wait(0.5f), fadeIn(0.3f), fadeOut(0.3f))));
}

void MRB_AniSpaScene::stopPrompt() {
    for (Sprite* prompt : pawPrompts) {
        // The loop has to stop first, or its next fade would bring the prompt back.
        prompt->stopActions();
        prompt->setOpacity(0);
    }
}

// She has understood, so the prompts stay away for the rest of the run.
void MRB_AniSpaScene::changePrompt() {
    stopPrompt();
    game().showPawPrompt = false;
}
