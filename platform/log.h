// The diagnostic log: plain text lines, no levels. Lines are kept in memory
// (tests read them) and echoed to stderr unless echo is off.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Log {
public:
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void clear() { lines_.clear(); }
    bool echo = true;

private:
    std::vector<std::string> lines_;
};

}  // namespace platform
