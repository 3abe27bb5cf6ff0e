/*
 * Takes the engine down: it empties the stage, then runs the registered steps newest first,
 * sweeping objects after each one.
 */
#include "engine/core/Service.h"

#include <vector>

#include "engine/core/Mailbox.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& shutDownSteps() {
    static auto* steps = new std::vector<std::function<void()>>;
    return *steps;
}

void runLastStep() {
    // Taken off the list before it runs, so a step can itself register another.
    const auto step = std::move(shutDownSteps().back());
    shutDownSteps().pop_back();
    step();
}

}  // namespace

void atShutDown(std::function<void()> step) {
    shutDownSteps().push_back(std::move(step));
}

void shutDown() {
    stage().clear();
    Object::sweep();
    while (!shutDownSteps().empty()) {
        runLastStep();
        Object::sweep();
    }
    discardMail();
}

}  // namespace engine
