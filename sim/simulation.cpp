#include "sim/simulation.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "draft/engine.h"
#include "sim/pick_tally.h"

namespace sim {

namespace {

// Drafts a worker takes at a time from the shared counter.
constexpr int64_t ChunkDrafts = 32;

// The overall numbers of team's next rounds turns after order, by the snake
// order.
std::vector<int> TurnsOf(int16_t team, int rounds, draft::TOrder order) {
    std::vector<int> turns;
    for (int16_t turn = draft::NextTurnOf(team, order);
         turn != 0 && static_cast<int>(turns.size()) < rounds;
         turn = draft::NextTurnOf(team, draft::OrderAt(turn))) {
        turns.push_back(turn);
    }
    return turns;
}

// What the workers share: the next draft to hand out and how many are done.
struct TProgress {
    std::atomic<int64_t> NextDraft{0};
    std::atomic<int64_t> Done{0};
    std::mutex Mutex;
    std::condition_variable Changed;
    int WorkersLeft = 0;  // guarded by Mutex
};

// Plays drafts, a chunk at a time, until none are left; draft d draws from
// stream d of the seed, whichever worker plays it.
void Work(const draft::TDraftState& start, const TSimulationPlan& plan, TPickTally& tally,
          TProgress& progress) {
    draft::TComputerChoice choice(plan.Opponents, start);
    while (true) {
        const int64_t first = progress.NextDraft.fetch_add(ChunkDrafts);
        if (first >= plan.Drafts) break;
        const int64_t end = std::min(first + ChunkDrafts, plan.Drafts);
        for (int64_t d = first; d < end; ++d) {
            PlayDraft(start, plan.Seed, static_cast<uint64_t>(d), choice, tally);
        }
        {
            // Under the lock, so the waiting caller cannot miss the change.
            const std::lock_guard lock(progress.Mutex);
            progress.Done.fetch_add(end - first);
        }
        progress.Changed.notify_one();
    }
    {
        const std::lock_guard lock(progress.Mutex);
        --progress.WorkersLeft;
    }
    progress.Changed.notify_one();
}

}  // namespace

void PlayDraft(const draft::TDraftState& start, uint64_t seed, uint64_t number,
               draft::TComputerChoice& choice, TPickTally& tally) {
    draft::TDraftState state = start;
    runtime::TRandom random = runtime::TRandom::Stream(seed, number);
    choice.NewDraft(random);
    // Counted at each pick: no walk over every player after the draft.
    while (true) {
        const draft::TTurnRecord turn =
            draft::TakeTurn(state, random, draft::TManualTurns::ByComputer, &choice);
        if (turn.Outcome == draft::TOutcome::Over) break;
        if (turn.Outcome == draft::TOutcome::Pick) tally.AddPick(turn.Pick.Player, turn.Overall);
    }
    tally.AddDraft();
}

int WorkerCount(int64_t drafts, int threads, int cores) {
    cores = std::max(cores, 1);
    const int wanted = threads > 0 ? std::min(threads, cores) : cores;
    const int64_t chunks = (std::max<int64_t>(drafts, 0) + ChunkDrafts - 1) / ChunkDrafts;
    return static_cast<int>(std::min<int64_t>(chunks, wanted));
}

TSimulationReport Simulate(const league::TPlayerFileContents& league, const TSimulationPlan& plan) {
    assert(plan.HomeTeam >= 1 && plan.HomeTeam <= league::TeamCount);
    draft::TDraftState start =
        plan.From ? *plan.From
                  : draft::MakeDraftState(league.Players, league.TierCount, plan.HomeTeam, false);
    start.HomeTeam = plan.HomeTeam;
    TSimulationPlan played = plan;
    if (played.Opponents.Rank.empty()) played.Opponents.Rank = draft::ModelRanks(league.Details);

    // Every tally is made here, so a worker allocates nothing.
    const int workers = WorkerCount(plan.Drafts, plan.Threads,
                                    static_cast<int>(std::thread::hardware_concurrency()));
    TPickTally total(start);
    std::vector<TPickTally> tallies(static_cast<size_t>(workers), total);
    TProgress progress;
    progress.WorkersLeft = workers;
    {
        std::vector<std::jthread> threads;
        threads.reserve(tallies.size());
        for (TPickTally& tally : tallies) {
            threads.emplace_back([&] { Work(start, played, tally, progress); });
        }
        // Tells the progress from this thread while the workers play.
        int64_t reported = -1;
        std::unique_lock lock(progress.Mutex);
        while (true) {
            const int64_t done = progress.Done.load();
            if (done != reported) {
                reported = done;
                if (plan.Progress) {
                    lock.unlock();
                    plan.Progress(done);
                    lock.lock();
                }
            }
            if (progress.WorkersLeft == 0) break;
            progress.Changed.wait(lock, [&] {
                return progress.WorkersLeft == 0 || progress.Done.load() != reported;
            });
        }
    }
    for (const TPickTally& tally : tallies) total.Merge(tally);
    total.AddStandingPicks(start);

    TSimulationReport report;
    report.Drafts = total.Drafts();
    report.HomePicks =
        TurnsOf(plan.HomeTeam, std::clamp(plan.Rounds, 0, int{league::LastRound}), start.Order);
    report.Players = PlayerStats(total, league.Players, report.HomePicks, played.Opponents.Rank);
    return report;
}

}  // namespace sim
