/*
 * Drives the scene tree and the stage tick by tick and reads back positions, pixels and a diary of
 * scene callbacks. Scenes made by the fixture write to one shared list as they enter, settle and
 * leave, so a single comparison shows order as well as occurrence. Stage changes wait for the next
 * tick, so it matters where a check stands among the ticks.
 */
#include "tests/engine/EngineBench.h"

using testing::ElementsAre;

namespace {

class Scenes : public EngineBench {
protected:
    /// A scene that reports its comings and goings.
    class Diarist : public Scene {
    public:
        Diarist(std::string name, std::vector<std::string>& diary) : name(std::move(name)), diary(diary) {}
        void enterStage() override { note("enters"), Scene::enterStage(); }
        void transitionFinished() override { note("settles"), Scene::transitionFinished(); }
        void leaveStage() override { note("leaves"), Scene::leaveStage(); }

    private:
        void note(const char* what) { diary.push_back(name + " " + what); }
        std::string name;
        std::vector<std::string>& diary;
    };

    Scene* diarist(const char* name) { return make<Diarist>(name, heard); }
};

TEST_F(Scenes, SpritesTurnClockwiseAboutTheirAnchorAndLayersArePlacedByTheirCorner) {
    Sprite* sprite = scene->add(patch(kRed, {50, 50}, {20, 10}));
    sprite->setRotation(90);
    sprite->setScale(2);
    // {20, 5} lies 10 right of the centre. Doubled that is 20, and a clockwise quarter turn points
    // it down: 50 - 20 = 30.
    EXPECT_THAT(sprite->toWindow({20, 5}), IsAt(Point{50, 30}));
    EXPECT_THAT(sprite->fromWindow({50, 30}), IsAt(Point{20, 5}));

    Layer* layer = scene->add(Layer::create());
    layer->setPosition({10, 0});
    EXPECT_THAT(layer->toWindow({}), IsAt(Point{10, 0}));
    // Scaling still works about the middle of the 100 by 100 layer, so the corner moves by 50 * (1
    // - 0.5) = 25 on both axes.
    layer->setScale(0.5f);
    EXPECT_THAT(layer->toWindow({}), IsAt(Point{35, 25}));
}

TEST_F(Scenes, ChildrenGoByZThenArrivalAndSettingZIsANewArrival) {
    Sprite* parent = scene->add(patch(kRed, {50, 50}));
    Sprite* green = parent->add(patch(kGreen, {5, 5}), -1);
    EXPECT_EQ(pixel({50, 50}), kRed);
    parent->add(patch(kBlue, {5, 5}));
    // Blue already has z 0, so green now counts as the later arrival and is drawn over it.
    green->setZ(0);
    EXPECT_EQ(pixel({50, 50}), kGreen);

    parent->add(diarist("late"), 2);
    heard.clear();
    parent->removeFromParent();
    parent->add(diarist("early"), 1);
    scene->add(parent);
    EXPECT_THAT(heard,
                ElementsAre("late leaves", "early enters", "late enters", "early settles", "late settles"));
}

TEST_F(Scenes, WhatNobodyOwnsLivesToTheEndOfTheFrameAndNoCallbackOutlivesItsTarget) {
    Node* target = scene->add(Node::create());
    const Weak<Node> watched = target;
    const Ref kept = Node::create();
    const Weak<Node> keptWatched = kept.get();
    // The action belongs to the scene, which lives on, so the call still comes due after 6 ticks,
    // when its target is gone.
    scene->run(sequence(wait(0.1f), call(target, [this] { heard.push_back("called"); })));
    target->removeFromParent();
    EXPECT_TRUE(watched);
    tick(10);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(keptWatched);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Scenes, TheStageFollowsTheStackAtTheNextFrame) {
    Node* waiting = scene->add(Node::create());
    waiting->run(moveBy(1, {60, 0}));
    stage().push(diarist("a"));
    EXPECT_EQ(stage().runningScene(), scene);
    tick();
    const Ref popped = diarist("b");
    popped->run(wait(10));
    stage().push(popped);
    tick();

    // Both changes land on one frame: "b" goes and "c" takes the place of "a", which therefore
    // never enters again.
    stage().pop();
    stage().replace(diarist("c"));
    tick(30);
    EXPECT_THAT(heard, ElementsAre("a enters", "a settles", "a leaves", "b enters", "b settles", "b leaves",
                                   "c enters", "c settles"));
    EXPECT_FALSE(popped->hasActions());

    stage().pop();
    stage().pop();
    tick(30);
    EXPECT_EQ(stage().runningScene(), scene);
    EXPECT_THAT(waiting->position(), IsAt(Point{30, 0})) << "a covered scene only waits";
}

TEST_F(Scenes, ATransitionDrawsBothScenesAndTakesNoInput) {
    // Half way in time, moveIn leaves the old scene where it was, so its red still shows at y 90.
    // slideIn pushes it up: for the green strip, 0 to 30 high, to reach 90 it must have moved at
    // least 60, more than half the window.
    const std::pair<Transition, Rgba> halfWay[] = {
        {Transition::crossFade(1), {127, 0, 128, 255}},
        {Transition::moveIn(Transition::Edge::bottom, 1), kRed},
        {Transition::slideIn(Transition::Edge::bottom, 1), kGreen},
    };
    for (const auto& [transition, nearTheTop] : halfWay) {
        Scene* old = Scene::create();
        old->add(patch(kRed, {50, 50}, {100, 100}));
        old->add(patch(kGreen, {50, 15}, {100, 30}));
        stage().replace(old);
        tick();
        Scene* next = diarist("next");
        next->add(patch(kBlue, {50, 50}, {100, 100}));
        stage().replace(next, transition);
        heard.clear();
        tick(30);
        EXPECT_EQ(pixel({50, 90}), nearTheTop);
        EXPECT_FALSE(stage().acceptsInput());
        EXPECT_THAT(heard, ElementsAre("next enters"));
        tick(30);
        EXPECT_EQ(pixel({50, 90}), kBlue);
        EXPECT_TRUE(stage().acceptsInput());
        EXPECT_THAT(heard, ElementsAre("next enters", "next settles"));
    }
}

}  // namespace
