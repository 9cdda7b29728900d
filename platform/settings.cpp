#include "platform/settings.h"

#include "platform/log.h"

namespace platform {

Settings::Settings(std::string path, Log* log) : path_(std::move(path)), log_(log) { load(); }

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

void Settings::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void Settings::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
}

void Settings::deleteAll() {
    values_.clear();
    save();
}

void Settings::load() {}

bool Settings::save() { return path_.empty(); }

}  // namespace platform
