#include "cli/import_command.h"

#include <sys/stat.h>

#include <csignal>

#include "cli/rankings_import.h"
#include "cli/rankings_reader.h"
#include "cli/terminal_text.h"
#include "runtime/replace_file.h"

namespace cli {

namespace {

// The player file's own line end, as the program writes its settings.
constexpr std::string_view LineEnd = "\r\n";

int Refuse(std::ostream& err, const std::string& file, const TRankingsError& error) {
    err << "pellmora: " << Printable(file) << ": ";
    if (error.Line > 0) err << "line " << error.Line << ": ";
    err << Printable(error.Message) << "\n";
    return 1;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

void Summarize(std::ostream& err, const TImportOptions& options, const TImportResult& result) {
    for (const TImportSkip& skip : result.Skips) {
        err << "line " << skip.Line << ": skipped";
        if (!skip.Name.empty()) err << " " << Printable(skip.Name);
        err << ": " << Printable(skip.Reason) << "\n";
    }
    err << Printable(options.RankingsFile) << ": " << result.Read << " read, "
        << result.Lines.size() << " written to " << Printable(options.OutputFile) << ", "
        << result.Skips.size() << " skipped";
    if (result.LeftOut > 0) err << ", " << result.LeftOut << " left out past the best 454";
    err << "\n";
    if (result.TierColumn.empty()) {
        err << "tiers: no tier column; the ranking cut into ten equal groups, 10 the best\n";
    } else if (result.ExportTiers <= 10) {
        err << "tiers from column " << Printable(result.TierColumn) << ": its ";
        if (result.ExportTiers == 1) {
            err << "1 tier became 10\n";
        } else {
            err << result.ExportTiers << " tiers became 10 to " << 11 - result.ExportTiers << "\n";
        }
    } else {
        err << "tiers from column " << Printable(result.TierColumn) << ": its "
            << result.ExportTiers << " tiers spread evenly over 10 to 1\n";
    }
}

}  // namespace

int RunImport(const TImportOptions& options, std::ostream& err) {
    // A file past the size limit (ulimit -f) is then a failed write, said
    // and cleaned up, rather than a death by SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.Force && Exists(options.OutputFile)) {
        err << "pellmora: " << Printable(options.OutputFile)
            << " exists; choose another with -o, or replace it with --force\n";
        return 1;
    }
    const TImportResult result = ImportRankings(ReadRankingsFile(options.RankingsFile));
    if (result.Error) return Refuse(err, options.RankingsFile, *result.Error);

    std::string content;
    for (const std::string& line : result.Lines) content.append(line).append(LineEnd);
    const int error = runtime::ReplaceFile(
        options.OutputFile, content,
        options.Force ? runtime::TExistingFile::Replace : runtime::TExistingFile::Keep);
    if (error != 0) {
        err << "pellmora: cannot write " << Printable(options.OutputFile) << ": "
            << runtime::ReplaceFileError(error) << "\n";
        return 1;
    }
    Summarize(err, options, result);
    return 0;
}

}  // namespace cli
