/*
 * Times work on a steady clock, picks percentiles from samples, and runs a sibling program as a
 * child to get its wall time and peak memory. The child's time includes the fork and the wait for
 * its exit.
 */
#include "bench/Measure.h"
#include "host/jni/GameLibrary.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes an actual sample and rounds the index down: 600 samples at 0.99 give 593.01, so index
    // 593. There must be at least one sample.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

ProgramCost costOfRunning(const std::string& program, const std::string& argument) {
    const auto path = host::runningProgram().replace_filename(program);
    // Stays nonzero if the fork fails, so that this too is reported as a failure.
    int status = -1;
    rusage usage{};
    const double milliseconds = millisecondsFor([&] {
        const pid_t child = fork();
        if (child == 0) {
            const int nothing = open("/dev/null", O_RDWR);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, stream);
            // An empty argument turns into the null that ends the list, so the program sees no
            // argument at all.
            execl(path.c_str(), path.c_str(), argument.empty() ? nullptr : argument.c_str(), nullptr);
            // Reached only if the program could not be started. Unlike exit(), it does not flush
            // output buffers copied from the parent.
            _exit(127);
        }
        if (child > 0) wait4(child, &status, 0, &usage);
    });
    if (status != 0) throw std::runtime_error(program + " failed");
    return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024};
}
