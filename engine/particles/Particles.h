// A node that gives off particles: shower water, sparkles, smoke. They trail behind when it moves.
#pragma once

#include <random>
#include <vector>

#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    /// It starts emitting at once. A missing or damaged file gives one that emits nothing.
    static Particles* create(std::string_view plist);

    /// Leaves its parent once it has stopped emitting and the last particle is gone.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    void stopEmitting() { emitting_ = false; }
    std::size_t count() const { return particles_.size(); }

    std::string_view imageName() const override { return file_; }
    void enterStage() override;
    void update() override;

protected:
    bool drawsItself() const override { return true; }
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Particle {
        Point birthplace;  // where the emitter was, in the window
        Point offset;
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize, startSpin, endSpin;
        glm::vec4 startColor, endColor;
    };

    void emit();
    float pick(Varied<float> value);
    glm::vec4 pick(const Varied<glm::vec4>& color);

    std::string file_;
    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;  // its own, so that decoration never changes the game's luck
    float age_ = 0;
    float birthsDue_ = 0;
    bool emitting_ = false;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
