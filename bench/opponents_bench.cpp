// The rank model against the computer's rule, whole drafts on one core: the
// boards drawn for a draft, and a whole draft under each model.

#include <benchmark/benchmark.h>

#include <string>

#include "draft/engine.h"
#include "draft/rank_boards.h"
#include "league/player_file.h"

namespace {

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

void BM_RankBoardsDraw(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    const draft::TDraftState start =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    const draft::TRankOrder order = draft::MakeRankOrder(start, {}, draft::DefaultSpread);
    draft::TRankBoards boards;
    uint64_t d = 0;
    for (auto _ : state) {
        runtime::TRandom random = runtime::TRandom::Stream(7, d++);
        boards.Draw(order, random);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RankBoardsDraw)->Unit(benchmark::kMicrosecond);

void BM_NormalDraw(benchmark::State& state) {
    runtime::TRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(draft::NormalDraw(random));
}
BENCHMARK(BM_NormalDraw);

}  // namespace
