/*
 * Simulates and draws the particles of one emitter. `create` loads the recipe and picture,
 * `update` advances everything by one fixed step, and `draw` works out size, spin and colour from
 * each particle's age. Birthplaces are kept in window space and offsets in the node's own space,
 * which is why particles trail when the emitter moves. Random values come from the emitter's own
 * generator, seeded in order of creation.
 */
#include "engine/particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(kFrameSeconds);

/// Gives each burst of a run a different shape, and the same shapes in every run.
struct Seeds {
    // Not seeded, so it starts from the standard library's fixed default.
    std::mt19937 next;
};

Rgba tintOf(glm::vec4 color, int opacity) {
    // Needs shares from 0 to 1, which the clamp in `pick` ensures; a mix of two such colours stays
    // in range.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(255 * share); };
    return premultiplied({byte(color.r), byte(color.g), byte(color.b)}, static_cast<int>(color.a * opacity));
}

}  // namespace

Particles* Particles::create(std::string_view plist) {
    auto* particles = make<Particles>();
    particles->file_ = plist;
    particles->random_.seed(service<Seeds>().next());
    if (auto recipe = ParticleRecipe::load(plist)) {
        particles->recipe_ = std::move(*recipe);
        particles->texture_ = pictures().texture(particles->recipe_.image);
        // Without a texture nothing is ever born, so `draw` can use `texture_` unchecked for each
        // particle.
        particles->emitting_ = particles->texture_ != nullptr;
    }
    return particles;
}

void Particles::enterStage() {
    Node::enterStage();
    startUpdates();
}

float Particles::pick(Varied<float> value) {
    // Middle 10 and spread 2 give values from 8 to 12.
    return value.middle + value.spread * std::uniform_real_distribution<float>{-1, 1}(random_);
}

glm::vec4 Particles::pick(const Varied<glm::vec4>& color) {
    glm::vec4 picked{};
    for (int i = 0; i < 4; ++i) picked[i] = pick(Varied<float>{color.middle[i], color.spread[i]});
    return glm::clamp(picked, 0.0f, 1.0f);
}

void Particles::emit() {
    // The picks draw from one generator in turn, so adding or moving one changes the shape of the
    // whole burst.
    const float angle = glm::radians(pick(recipe_.angle));
    particles_.push_back({
        .birthplace = toWindow({}),
        .offset = {pick(Varied<float>{0, recipe_.area.x}), pick(Varied<float>{0, recipe_.area.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
        .radialAcceleration = pick(recipe_.radialAcceleration),
        .tangentialAcceleration = pick(recipe_.tangentialAcceleration),
        .age = 0,
        .life = pick(recipe_.life),
        .startSize = pick(recipe_.startSize),
        .endSize = pick(recipe_.endSize),
        .startSpin = pick(recipe_.startSpin),
        .endSpin = pick(recipe_.endSpin),
        .startColor = pick(recipe_.startColor),
        .endColor = pick(recipe_.endColor),
    });
}

void Particles::update() {
    if (emitting_) {
        // Fractions of a birth carry over: at 1.5 births a step, one is born now and 0.5 stays, so
        // the next step has two.
        birthsDue_ += recipe_.rate * kStep;
        for (; birthsDue_ >= 1 && particles_.size() < recipe_.capacity; --birthsDue_) emit();
        // While the emitter is full, at most one birth stays owed; otherwise a burst would follow
        // as soon as there was room.
        birthsDue_ = std::min(birthsDue_, 1.0f);
        age_ += kStep;
        emitting_ = recipe_.duration < 0 || age_ < recipe_.duration;
    }
    for (Particle& particle : particles_) {
        // A particle exactly at the centre has no outward direction, and normalizing a zero vector
        // would give NaN.
        const Point outward = particle.offset == Point{} ? Point{} : glm::normalize(particle.offset);
        // The tangential part is the outward direction turned a quarter counter-clockwise.
        // Velocity changes first, and the new one moves the particle.
        particle.velocity += (recipe_.gravity + outward * particle.radialAcceleration +
                              Point{-outward.y, outward.x} * particle.tangentialAcceleration) *
                             kStep;
        particle.offset += particle.velocity * kStep;
        particle.age += kStep;
    }
    // Also drops particles born with a life of zero or less, so `draw` never divides by zero and
    // its progress stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::draw(Renderer& renderer, const Transform& toTarget) {
    const Transform windowToOwn = inverted(transformToWindow());
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        const float spin = glm::radians(std::lerp(particle.startSpin, particle.endSpin, progress));
        // Only the birthplace comes back from window space, so it stays put while the node moves
        // under it.
        const Point at = transformed(windowToOwn, particle.birthplace) + particle.offset;
        // A positive spin turns clockwise: at 90 degrees the x axis comes to point down.
        const Transform place{
            std::cos(spin), -std::sin(spin), 0, std::sin(spin), std::cos(spin), 0, at.x, at.y, 1};
        renderer.draw({texture_, Rect::around({}, {side, side}), Rect::of(texture_->size()),
                       tintOf(glm::mix(particle.startColor, particle.endColor, progress), opacity()),
                       recipe_.additive ? kBlendAdd : kBlendNormal},
                      toTarget * place);
    }
}

}  // namespace engine
