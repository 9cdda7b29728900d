// The code of a loaded library dropped from the resident set: its pages are
// clean copies of the file, so the system brings them back from it when the
// code runs again. For code that runs in bursts: the shader compiler a
// driver loads (LLVM), which a software renderer runs for every new shader
// and then hardly again, yet which held about 47 MB through a whole match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gl {

struct CodeRange {
    std::uintptr_t from = 0, to = 0;  // whole pages
};

// The executable, never written segments of the loaded libraries whose file
// name contains `nameContains`; none where the system cannot tell.
std::vector<CodeRange> libraryCode(const char* nameContains);

// Lets the pages of `ranges` go; returns the bytes they span (0 where the
// system has no such call).
std::size_t releaseCode(const std::vector<CodeRange>& ranges);

// releaseCode for the shader compiler's library, found once (the driver
// loads it with the context and keeps it). Cheap when nothing is resident.
void releaseCompilerCode();

}  // namespace platform::gl
