// Sets Expression to the input and reads Value twice; only the engine's own
// exception classes may come out.
#include "MDParser10.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMDParser parser;
    try {
        parser.SetExpression(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EngineError&) {
        return 0;
    }
    for (int run = 0; run < 2; ++run) {
        try {
            (void)parser.Value();
        } catch (const EMathError&) {
        }
    }
    return 0;
}
