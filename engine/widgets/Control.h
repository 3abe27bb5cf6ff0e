// What buttons and sliders share: a state, events to listen to, and taking touches by themselves.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

class Control : public Node, public Touchable {
public:
    enum class State { normal, highlighted, disabled, selected };
    enum class Event { touchDown, touchUpInside, touchUpOutside, valueChanged };
    /// Called with the control, or with nothing.
    using Handler = Callback<Control*>;

    /// Controls swallow their touches, at priority 1 until told otherwise.
    Control();
    void setTouchPriority(int priority) { takeTouches(priority, Swallow::yes); }

    void on(Event event, Handler handler) { handlers_.emplace_back(event, std::move(handler)); }

    /// Disabled comes before highlighted, and that before selected.
    State state() const;
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setEnabled(bool enabled);
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);

    bool wouldTakeTouch() const override { return enabled_ && isInSight(); }
    Rect hitRect() const override { return contentRect(); }

    void touchCancelled(const Touch&) override { letGo(); }
    void leaveStage() override;

protected:
    /// Takes the finger if it is on the control and no other one is.
    bool grab(const Touch& touch);
    /// Forgets the finger and the highlight, without an event.
    void letGo();
    bool isUnder(const Touch& touch) const { return hitRect().contains(fromWindow(touch.location)); }

    void send(Event event);
    virtual void showState() {}

private:
    std::vector<std::pair<Event, Handler>> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool held_ = false;
};

}  // namespace engine
