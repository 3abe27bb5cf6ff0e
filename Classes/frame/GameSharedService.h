// The play state that outlives a scene. The salon's scenes read and write its members directly. Nothing
// here is saved.
//
// A scene hands a node on by parking it in one of the `Ref` slots. The next scene adds that very node to its
// own layer, which takes it from its old parent; the slot keeps it until the run ends.
#pragma once

#include "Classes/Prelude.h"

class KWTouchableSprite;
class ToeSprite;

/// One for each finger, toe or fingertip, at its number minus one.
template <class T>
using PerNail = std::array<T, 5>;

/// What belongs to one run through a level, with the values that a run starts from.
struct LevelRun {
    static constexpr int kNoAnklet = -100;
    static constexpr const char* kNoRing = "xzt_jzt_jzt_0.png";

    int selectedNailIndex = 0;  ///< 1 to 5: the finger or toe that the close-up shows
    int petKind = 0;            ///< 0 cat, 1 lion, 2 bear, anything else dog

    /// The hand spa and the pet spa.
    PerNail<Ref<ToeSprite>> spaToes;
    PerNail<bool> nailClipped{};
    int handSpaPhase = 0;       ///< 0 during the care steps, 1 while fingers are chosen for the close-up
    int aniSpaStep = 1;         ///< 1 to 4
    bool showPawPrompt = true;  ///< the tap hints over the paw are still due
    Ref<RenderTexture> petDirtTexture;
    Ref<Sprite> petBurrContainer;

    /// The foot and paw ornaments.
    PerNail<Ref<ToeSprite>> ornamentToes;
    PerNail<bool> toeDecorated{};
    PerNail<bool> toeHasRing{};
    PerNail<std::string> toeRingNames{kNoRing, kNoRing, kNoRing, kNoRing, kNoRing};
    std::vector<Ref<KWTouchableSprite>> toeStickers;  ///< tattoos and stickers on the foot or paw itself
    bool anyNailDecorated = false;                    ///< so a new nail shape, which wipes them, asks first
    int nailShapeIndex = 1;                           ///< 1 to 8
    int ankletIndex = kNoAnklet;                      ///< 1 to 20
    bool showToePrompt = true;                        ///< the tap hints over the toes are still due
    bool showRingHint = true;                         ///< the moving hand on the ring box is still due

    /// The hand doctor's patient, on the way to the result display.
    Ref<Sprite> handPalmSprite;
    Ref<Sprite> handBackSprite;

    /// The microscope.
    int selectedFingertip = -1;  ///< 0 to 4
    PerNail<bool> fingertipVisited{};
};

class GameSharedService : public Object, public LevelRun {
public:
    static GameSharedService* getGameInstance() { return &service<GameSharedService>(); }

    /// Ends a run, finished or abandoned, and lets go of the parked nodes. The members below stay.
    void resetAll() { static_cast<LevelRun&>(*this) = LevelRun{}; }

    bool musicOn = true;
    bool justLaunched = false;  ///< until the first title has been built
    int lastPassedLevel = 0;    ///< picks the result's background; levels 3 and 4 do not set it

    /// Which of a fingertip's dirt items are gone. It counts only while `fingertipVisited` says so.
    PerNail<std::vector<bool>> fingertipCleaned;
};
