#pragma once

// TText<N>: a text that holds at most N characters (UTF-8 code points).
// Assigning a longer value keeps its first N characters, silently, and never
// cuts inside a character. Texts compare exactly: same bytes, case counts.

#include <cstddef>
#include <string>
#include <string_view>

#include "unicode/utf8.h"

namespace runtime {

template <size_t N>
class TText {
  public:
    static constexpr size_t Capacity = N;

    TText() = default;
    TText(std::string_view value) : text_(unicode::CutChars(value, N)) {}
    TText(const char* value) : TText(std::string_view(value)) {}
    TText(const std::string& value) : TText(std::string_view(value)) {}
    template <size_t M>
    TText(const TText<M>& other) : TText(other.View()) {}

    const std::string& Str() const { return text_; }
    std::string_view View() const { return text_; }
    operator std::string_view() const { return text_; }

    bool Empty() const { return text_.empty(); }
    // The number of characters held (at most N).
    size_t Length() const { return unicode::CountChars(text_); }
    void Clear() { text_.clear(); }

    template <size_t M>
    friend bool operator==(const TText& a, const TText<M>& b) {
        return a.View() == b.View();
    }
    friend bool operator==(const TText& a, std::string_view b) { return a.text_ == b; }

  private:
    std::string text_;
};

}  // namespace runtime
