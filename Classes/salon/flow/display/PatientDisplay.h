// What the result displays of the hand doctor and the microscope have in common: the boy at the clinic.
#pragma once

#include "Classes/salon/flow/display/ResultDisplay.h"

class PatientDisplay : public ResultDisplay {
public:
    bool init();
    void enterStage() override;
};
