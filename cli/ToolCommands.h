#pragma once
// Command-line access to the base-conversion, measurement and loan windows:
//   --base CODE TEXT                          CODE as in the conversion list, e.g. 16->10
//   --measure INDEX NUMBER                    INDEX of the conversion table, from 0
//   --loan AMOUNT YEARS RATE ADJUSTMENT       ADJUSTMENT index, from 0 (6 is "基准")
// Each prints what the matching window shows (--loan: both schedules as CSV).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `args` are argv[1..]. Returns std::nullopt when they are not one of the commands
// above; otherwise prints the result and returns the exit code: 0 done, 1 input
// the window refuses (its message on `err`), 2 bad arguments.
std::optional<int> runToolCommand(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err);
