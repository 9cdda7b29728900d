// The stored settings: a persistent key-value store of integers and strings,
// read with a default. See settings.cpp for the file format and its safety.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

class Log;

class Settings {
public:
    // path empty: values live in memory only.
    explicit Settings(std::string path = {}, Log* log = nullptr);

    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteAll();
    // Write to disk now (sets also write through).
    bool save();

    const std::string& path() const { return path_; }

private:
    void load();
    std::string path_;
    Log* log_;
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace platform
