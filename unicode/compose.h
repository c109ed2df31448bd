#pragma once

// Names composed as they are read: some systems write an accented letter as
// the letter followed by a combining accent (e + U+0301), which a terminal
// cell cannot show. Composed (Unicode normalization form C), it becomes the
// one precomposed character wherever Unicode has one; a mark that composes
// with nothing stays as it is.

#include <string>
#include <string_view>

namespace unicode {

// text in normalization form C. Bytes that are no part of a valid UTF-8
// sequence are kept, each in its place, and the valid runs between them are
// composed on their own.
std::string ComposeNfc(std::string_view text);

}  // namespace unicode
