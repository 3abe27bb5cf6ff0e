"""When ./check runs a test program again: only when that program's own output shows LeakSanitizer
crashing at its exit, with none of its tests failed and no timeout."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DECIDE = Path(__file__).resolve().parents[2] / "scripts/leak-check-crashed-alone"
CRASH = "==4242==LeakSanitizer has encountered a fatal error."
PASSED = "[  PASSED  ] 1 test."
FAILED = "[  FAILED  ] Suite.Case (12 ms)"


def log(*programs):
    """A log of ctest with --output-on-failure, for programs given as (name, how it ended, its output)."""
    lines = ["Test project /salon/build/check"]
    for number, (name, how, output) in enumerate(programs, 1):
        lines.append(f"    Start {number}: {name}")
    for number, (name, how, output) in enumerate(programs, 1):
        status = "  Passed" if how == "Passed" else f"***{how}"
        lines.append(f"{number}/{len(programs)} Test #{number}: {name} ......{status}    1.25 sec")
        if how != "Passed":
            lines += [*output, ""]
    failures = [(number, name, how) for number, (name, how, _) in enumerate(programs, 1) if how != "Passed"]
    lines += ["", f"{100 - 100 * len(failures) // len(programs)}% tests passed, {len(failures)} tests failed",
              "", "The following tests FAILED:"]
    lines += [f"\t{number:3} - {name} ({how})" for number, name, how in failures]
    lines.append("Errors while running CTest")
    return "\n".join(lines) + "\n"


PASSES = ("Title.Opens", "Passed", [])
LEAK_CHECK_CRASH = ("Map.Drives", "Failed", [PASSED, CRASH])


class Rerun(unittest.TestCase):
    def decide(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".log") as file:
            file.write(text)
            file.flush()
            result = subprocess.run([DECIDE, file.name], capture_output=True, text=True)
        return result.returncode == 0, result.stdout.strip()

    def test_programs_that_only_crashed_in_the_leak_check_run_again(self):
        second = ("Card.Opens", "Failed", [PASSED, CRASH])
        self.assertEqual(self.decide(log(PASSES, LEAK_CHECK_CRASH, second)), (True, "2"))

    def test_any_other_failure_beside_them_fails_the_check(self):
        cases = {
            "a failed test": ("Jump.Lands", "Failed", [FAILED]),
            "a failed test before the crash": ("Jump.Lands", "Failed", [FAILED, CRASH]),
            "a timeout with a crash in its output": ("Jump.Lands", "Timeout", [CRASH]),
            "a timeout": ("Jump.Lands", "Timeout", []),
            "another error": ("Jump.Lands", "Failed", ["==17==ERROR: AddressSanitizer: heap-use-after-free"]),
            "a crash of its own": ("Jump.Lands", "SEGFAULT", [CRASH]),
        }
        for case, program in cases.items():
            with self.subTest(case):
                self.assertEqual(self.decide(log(LEAK_CHECK_CRASH, program, PASSES))[0], False)

    def test_a_crash_counts_for_the_program_that_printed_it_only(self):
        # Two crash lines for two failed programs, but both are in the output of one of them.
        twice = ("Map.Drives", "Failed", [PASSED, CRASH, CRASH])
        other = ("Jump.Lands", "Failed", ["==17==ERROR: AddressSanitizer: heap-use-after-free"])
        self.assertEqual(self.decide(log(twice, other))[0], False)

    def test_a_log_without_failed_programs_is_no_reason_to_run_again(self):
        self.assertEqual(self.decide("No tests were found!!!\n")[0], False)


if __name__ == "__main__":
    unittest.main()
