#pragma once
// Creates the tool windows this build has, in start-up order, and enters them
// into `windows`. The returned list owns them.
#include "U_Main.h"

#include <memory>
#include <vector>

std::vector<std::unique_ptr<QWidget>> CreateToolWindows(TWorkbenchWindows& windows);
