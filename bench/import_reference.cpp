// The reference that bench/import.py measures `pellmora import` against: a
// plain streaming reader of the export bench/make_export.py writes, through
// libcsv, that keeps only the best 454 rows by rank (a heap) and writes them,
// best first, as name,rank lines. It knows the layout beforehand and does
// nothing else: no sniffing, no names, no checks.
//
// usage: pellmora_import_reference EXPORT OUTPUT

#include <csv.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr size_t Kept = 454;

struct TRow {
    double Rank = 0;
    long Line = 0;
    std::string Name;
    bool operator<(const TRow& other) const {
        return Rank != other.Rank ? Rank < other.Rank : Line < other.Line;
    }
};

struct TState {
    std::vector<std::string> Fields;
    long Line = 0;
    std::vector<TRow> Heap;  // the worst on top
};

void OnField(void* field, size_t length, void* data) {
    static_cast<TState*>(data)->Fields.emplace_back(static_cast<const char*>(field), length);
}

bool HasSlot(const std::string& positions) {
    const std::string first = positions.substr(0, positions.find(','));
    return first != "DH" && first != "UT";
}

void OnRow(int, void* data) {
    auto* state = static_cast<TState*>(data);
    if (state->Line++ > 0 && state->Fields.size() == 6 && HasSlot(state->Fields[3])) {
        TRow row{std::strtod(state->Fields[0].c_str(), nullptr), state->Line, state->Fields[1]};
        if (state->Heap.size() < Kept || row < state->Heap.front()) {
            state->Heap.push_back(std::move(row));
            std::push_heap(state->Heap.begin(), state->Heap.end());
            if (state->Heap.size() > Kept) {
                std::pop_heap(state->Heap.begin(), state->Heap.end());
                state->Heap.pop_back();
            }
        }
    }
    state->Fields.clear();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s EXPORT OUTPUT\n", argv[0]);
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY);
    if (fd < 0) return 1;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT);
    TState state;
    std::vector<char> buffer(64 * 1024);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        csv_parse(&parser, buffer.data(), static_cast<size_t>(got), OnField, OnRow, &state);
    }
    csv_fini(&parser, OnField, OnRow, &state);
    csv_free(&parser);
    ::close(fd);
    std::sort(state.Heap.begin(), state.Heap.end());
    FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    for (const TRow& row : state.Heap) std::fprintf(out, "%s,%g\r\n", row.Name.c_str(), row.Rank);
    return std::fclose(out) == 0 ? 0 : 1;
}
