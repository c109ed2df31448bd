/*
 * Translates between the settings file's single line and the player file's path, in both
 * directions. ReadSettings has to run before WriteSettings or SettingsLineFor, since it sets the
 * CurrentDir and IniFileName they depend on.
 */
#include "league/settings_file.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "league/league_state.h"
#include "runtime/current_dir.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_reader.h"

namespace league {

namespace fs = std::filesystem;

namespace {

constexpr size_t MaxSettingsLineBytes = 4096;
// A line end or a Ctrl-Z inside the name would cut the line on reading.
constexpr std::string_view LineBreakers = "\r\n\x1A";

// Equal paths need no disk access; otherwise the file system is asked, so a directory reached
// through a symlink still matches. An error counts as different, which leads to the absolute path
// being written.
bool SameDirectory(const fs::path& a, const fs::path& b) {
    if (a == b) return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

}  // namespace

std::optional<std::string> SettingsDataFile(const std::string& dir) {
    const std::string ini = (fs::path(dir) / IniBareName).string();
    runtime::TTextReader reader;
    if (!reader.Open(ini)) return std::nullopt;
    const fs::path line = reader.ReadLineStart(MaxSettingsLineBytes);
    if (reader.Failed()) runtime::RunTimeError("cannot read " + ini);
    reader.Close();
    return line.is_absolute() ? line.string() : (fs::path(dir) / line).string();
}

void ReadSettings() {
    CurrentDir = runtime::CurrentDirectory();
    IniFileName = (fs::path(CurrentDir) / IniBareName).string();
    const std::optional<std::string> named = SettingsDataFile(CurrentDir);
    IniFound = named.has_value();
    // Without a settings file DataFileName keeps the value it had.
    if (named) DataFileName = *named;
}

std::string SettingsLineFor(const std::string& chosenPath) {
    std::error_code error;
    fs::path chosen = fs::absolute(chosenPath, error);
    if (error) chosen = chosenPath;
    chosen = chosen.lexically_normal();
    if (SameDirectory(chosen.parent_path(), fs::path(CurrentDir).lexically_normal())) {
        return chosen.filename().string();
    }
    return chosen.string();
}

bool WriteSettings(const std::string& chosenPath) {
    const std::string line = SettingsLineFor(chosenPath);
    // Refused before anything is written, so the old settings file stays as it was.
    if (line.find_first_of(LineBreakers) != std::string::npos) return false;
    // A settings file that is a symlink is written through its links; one
    // that is no regular file is never replaced.
    return runtime::ReplaceFile(IniFileName, line + "\r\n") == 0;
}

}  // namespace league
