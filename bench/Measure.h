// Stopwatches for the benchmark: for a piece of work, and for a whole program.
#pragma once

#include <functional>
#include <string>
#include <vector>

double millisecondsFor(const std::function<void()>& work);

/// The value below which this share of the samples lie.
double percentile(std::vector<double> samples, double share);
inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

struct ProgramCost {
    double milliseconds;
    double peakMegabytes;
};

/// Runs a program that lies beside this one, without input or output. Throws if it fails.
ProgramCost costOfRunning(const std::string& program, const std::string& argument = "");
