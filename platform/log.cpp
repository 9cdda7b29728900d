#include "platform/log.h"

#include <cstdio>

namespace platform {

void Log::write(const std::string& line) {
    // A long session must not grow without bound.
    if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
    lines_.push_back(line);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
