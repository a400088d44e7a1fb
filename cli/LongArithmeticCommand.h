#pragma once
// Command-line access to the long-number windows' arithmetic:
//   --long add|sub|mul|div A B [--digits P]
//   --perm N M      --comb N M      (N items available, M taken, each 0..99)
// Each prints exactly what the matching window shows.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `args` are argv[1..]. Returns std::nullopt when they are not one of the commands
// above; otherwise prints the result (errors and warnings on `err`) and returns
// the exit code: 0 done, 2 bad arguments.
std::optional<int> runLongArithmeticCommand(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err);
