// What every file of the game starts from: the 2D layer, spoken without its namespace.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

using namespace engine;
