// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target of the Touchstone reader and the measurement of a sweep:
// every input is the content of a file to open (see touchstone_bytes.h); a
// broken rule aborts with its message.
#include "tests/fuzz/touchstone_bytes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto finding = velunka::fuzz::CheckTouchstoneBytes(bytes)) {
        std::fprintf(stderr, "broken rule: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}
