/*
 * Two segments are choices of the group with indices 0 and 1, and a third button beside them only
 * calls the owner's selector. The first segment starts out chosen.
 */
#include "Classes/draw/pickers/DrawBgTypeSegmentedControl.h"

#include "Classes/draw/RXConstant.h"
#include "Classes/draw/widgets/LWControlButtons.h"

namespace PalvokDraw {

bool DrawBgTypeSegmentedControl::init() {
    constexpr float s = RXConstant::s_scale;
    const auto normal = [](const char* background, const char* icon) {
        return makeFace(background, Icon{IconPart{icon}}, 0.8f);
    };
    const auto other = [](const char* background, const char* icon) {
        return makeFace(background, Icon{IconPart{icon}});
    };
    // Here x is the segment's left edge, and 27 is half the control's height of 54.
    const auto place = [](Button* segment, float x) {
        segment->setAnchor({0, 0.5f});
        segment->setPosition(Point{x, 27} * s);
    };

    setSize({266 * s, 54 * s});
    place(addChoice(normal("draw_ui2z.png", "draw_xzic1.png"), other("draw_ui2zd.png", "draw_xzic1.png")), 0);
    place(addChoice(normal("draw_ui2zj.png", "draw_xzic2.png"), other("draw_ui2zjd.png", "draw_xzic2.png")),
          89);
    // Added directly rather than through addChoice, this button has no index in the group and
    // setSelectedIndex never disables it.
    Button* album = add(withFaces(LWMenuControlButton::create(), normal("draw_ui2y.png", "draw_xzic3.png"),
                                  Control::State::highlighted, other("draw_ui2yd.png", "draw_xzic3.png")));
    place(album, 177);
    // The lambda reads sysAlbumCall at the press, so the selector can be set after init.
    album->on(Control::Event::touchUpInside, {this, [this] { sysAlbumCall(this); }});
    setSelectedIndex(0);
    return true;
}

}  // namespace PalvokDraw
