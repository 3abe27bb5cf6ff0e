// The twelve things that the microscope finds on every fingertip, for the cleaning scene to get rid of.
#pragma once

#include "Classes/Prelude.h"

/// In the order of the tools that clean them.
enum class DirtKind { germ, dirt, fungus, crack, insect };

struct DirtItem {
    DirtKind kind;
    Sprite* sprite;
    /// How it looks once it has lost: a germ dizzy, an insect holding still. Null for the rest.
    const char* beatenPicture;
    bool cleaned = false;
};

/// Puts them on the skin, wriggling and walking. Their order is that of the saved flags.
std::vector<DirtItem> scatterDirt(Sprite* skin);
