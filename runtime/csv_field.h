#pragma once

// A text as one CSV field, the one writer of the program's CSV files (the
// pick log, the reports of the commands).

#include <string>
#include <string_view>

namespace runtime {

enum class TCsvQuoting {
    WhenNeeded,  // quoted only when it holds a comma, a quote, CR or LF, or
                 // begins or ends with a blank
    Always,
};

// The field: when quoted, between quotes, with each quote in it doubled.
std::string CsvField(std::string_view text, TCsvQuoting quoting = TCsvQuoting::WhenNeeded);

}  // namespace runtime
