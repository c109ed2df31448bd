// One simulation of the bundled league (or a given player file) from the
// command line, for the figures a benchmark loop cannot give: wall time of a
// single run and the process's peak memory.
//
// usage: pellmora_sim_run DRAFTS [THREADS [PLAYER-FILE]]   (THREADS 0: every core)
// prints: drafts threads seconds drafts/s picks/s max-rss-KiB

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "league/player_file.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DRAFTS [THREADS [PLAYER-FILE]]\n", argv[0]);
        return 2;
    }
    sim::TSimulationPlan plan;
    plan.Drafts = std::atoll(argv[1]);
    plan.Threads = argc > 2 ? std::atoi(argv[2]) : 0;
    plan.Seed = 7;
    const std::string path = argc > 3 ? argv[3] : std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";
    const league::TPlayerFileContents league = league::ReadPlayerFile(path);
    if (league.Code != league::LoadClean) {
        std::fprintf(stderr, "%s: cannot be read as a player file\n", path.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const sim::TSimulationReport report = sim::Simulate(league, plan);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    int64_t picks = 0;
    for (const auto& player : report.Players) picks += player.TimesDrafted;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const int threads =
        plan.Threads > 0 ? plan.Threads : static_cast<int>(std::thread::hardware_concurrency());
    std::printf("%lld drafts, %d threads: %.4f s, %.0f drafts/s, %.3g picks/s, max RSS %ld KiB\n",
                static_cast<long long>(report.Drafts), threads, seconds,
                static_cast<double>(report.Drafts) / seconds, static_cast<double>(picks) / seconds,
                usage.ru_maxrss);
    return 0;
}
