// The catalogue of item picture families. No screen reads it at present, so the package does not
// hold these pictures.
#pragma once

#include <vector>

#include "Classes/toolkit/support/QBItems.h"

class QBResources {
public:
    /// Built on first use, and again after `clearResources`.
    static QBResources* shareResouces();
    static void clearResources();

    std::vector<QBItems> slItems;
    std::vector<QBItems> mainItems;

private:
    void init();
};
