#include "runtime/csv_field.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// Quoted when needed: what CSV needs quoted and nothing else; always: every
// field, as the reports write them, quotes doubled in both.
TEST(CsvFieldTest, QuotesWhatCsvNeedsQuotedOrEverything) {
    struct {
        const char* text;
        const char* whenNeeded;
        const char* always;
    } cases[] = {
        {"Smith", "Smith", "\"Smith\""},
        {"", "", "\"\""},
        {"Van Dyke", "Van Dyke", "\"Van Dyke\""},
        {"Smith, J", "\"Smith, J\"", "\"Smith, J\""},
        {"O\"Day", "\"O\"\"Day\"", "\"O\"\"Day\""},
        {"\"", "\"\"\"\"", "\"\"\"\""},
        {" Lead", "\" Lead\"", "\" Lead\""},
        {"Trail ", "\"Trail \"", "\"Trail \""},
        {"two\nlines", "\"two\nlines\"", "\"two\nlines\""},
        {"cr\r", "\"cr\r\"", "\"cr\r\""},
        {"Ünal", "Ünal", "\"Ünal\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.whenNeeded) << c.text;
        EXPECT_EQ(CsvField(c.text, TCsvQuoting::Always), c.always) << c.text;
    }
}

}  // namespace
}  // namespace runtime
