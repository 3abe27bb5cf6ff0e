/*
 * Records what a node asks to hear and stamps registrations with growing tickets, by which Input
 * orders its listeners.
 */
#include "engine/input/Responder.h"

namespace engine {
namespace {

std::uint64_t lastTicket = 0;

}  // namespace

void Responder::takeTouches(int priority, Swallow swallow) {
    setTouchMode(TouchMode::targeted, priority, swallow);
}

void Responder::watchTouches() {
    setTouchMode(TouchMode::standard, 0, Swallow::no);
}

void Responder::setTouchMode(TouchMode mode, int priority, Swallow swallow) {
    // Changing only `swallow` keeps the ticket, and so the node's place among equals.
    if (touchMode_ != mode || touchPriority_ != priority) touchTicket_ = ++lastTicket;
    touchMode_ = mode;
    touchPriority_ = priority;
    swallow_ = swallow;
}

void Responder::registerForInput() {
    // A node that enters again counts as the newest in both orders.
    touchTicket_ = entryTicket_ = ++lastTicket;
}

}  // namespace engine
