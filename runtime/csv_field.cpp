/*
 * Turns a text into one CSV field, copied unchanged or wrapped in quotes.
 */
#include "runtime/csv_field.h"

namespace runtime {

std::string CsvField(std::string_view text, TCsvQuoting quoting) {
    // The empty test comes first because front() and back() need at least one character.
    const bool plain = quoting == TCsvQuoting::WhenNeeded &&
                       text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace runtime
