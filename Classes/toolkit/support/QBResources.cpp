/*
 * Holds the one catalogue and fills its two lists when it is first asked for. Clearing destroys
 * the object, so a pointer obtained earlier must not be used afterwards.
 */
#include "Classes/toolkit/support/QBResources.h"

#include <optional>

namespace {

std::optional<QBResources> catalogue;

}  // namespace

QBResources* QBResources::shareResouces() {
    if (!catalogue) catalogue.emplace().init();
    return &*catalogue;
}

void QBResources::clearResources() {
    catalogue.reset();
}

void QBResources::init() {
    slItems = {
        {1, 16, "sl_tp_dmz1_%d.png"},   {1, 6, "sl_szsp_d%d.png"},          {1, 8, "sl_fst%d.png"},
        {1, 16, "sl_yzjy_dmz1_%d.png"}, {1, 8, "sl_st_%s%d.png", "z", "y"}, {1, 6, "sl_sw_jz_%d.png"},
        {1, 4, "sl_sm_sbg%d.png"},
    };
    // Where a family ends in 1, 5, that is its middle range, and its format takes two numbers.
    mainItems = {
        {1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 6, "szsp_d%d.png"},
        {1, 8, "%sfst%d.png", "z", "y"},
        {1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 8, "st_%s%d.png", "z", "y"},
        {1, 6, "sw_jz_%d.png"},
        {1, 4, "sm_%sbg%d.png", "h", "s"},
    };
}
