#pragma once

// The checks and options that more than one command takes.

#include <string>

#include "draft/opponents.h"

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace cli {

// Decimal digits that fit 64 bits: CLI11's own conversion would also take
// signs, hexadecimal and octal, where a number should read the same to
// everyone.
CLI::Validator DecimalNumber();

// A file or column name that is not empty.
CLI::Validator NonEmpty();

// --opponents and --spread, for the draft program, simulate and board alike.
struct TModelOptions {
    std::string Model = "seed";
    double Spread = draft::DefaultSpread;
    CLI::Option* ModelOption = nullptr;
    CLI::Option* SpreadOption = nullptr;

    void AddTo(CLI::App& app);
    draft::TOpponents Opponents() const;
};

}  // namespace cli
