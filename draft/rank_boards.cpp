#include "draft/rank_boards.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace draft {

using namespace league;

namespace {

// A board's order: the place in halves of a pick, above the rank ordinal,
// so that equal places go by rank. Places from pick 256 on all count as one,
// where the rank alone orders them: a draft has 208 picks, and a team walks
// that deep into its board only for a position that has run dry.
constexpr double PlaceScale = 2;
constexpr int PlaceBits = 9;
constexpr uint32_t PlaceMax = (uint32_t{1} << PlaceBits) - 1;
static_assert(MaxPlayers < (1 << 16));
// Above every key: no player.
constexpr uint32_t NoKey = ~uint32_t{0};

// The place on a board of a player of rank with normal draw z, in halves
// of a pick. A rank that is no number (or none that fits) places the player
// last.
uint32_t PlaceOf(double rank, double spread, double z) {
    const double place = rank + z * spread * rank;
    const double scaled = std::max(place, 1.0) * PlaceScale;
    return scaled < PlaceMax ? static_cast<uint32_t>(scaled) : PlaceMax;
}

// The inverse of the standard normal distribution function, by Acklam's
// rational approximations (relative error below 1.2e-9), for p in (0, 1).
double InverseNormal(double p) {
    constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01, -1.328068155288572e+01};
    constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                            3.754408661907416e+00};
    constexpr double low = 0.02425;
    if (p < low || p > 1 - low) {
        const double q = std::sqrt(-2 * std::log(p < low ? p : 1 - p));
        const double z = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
                         ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
        return p < low ? z : -z;
    }
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

// A normal draw from 16 random bits u: p = (u + 1/2) / 2^16, the inverse
// taken from a table of its values every 16 steps of u, straight between
// them; the two outermost stretches, where the curve bends most, exactly.
// Draws lie within about 4.3 standard deviations.
class TNormalTable {
  public:
    TNormalTable() {
        for (size_t i = 0; i <= Steps; ++i) {
            const double u = std::clamp(double(i * Step), 0.0, double(UMax));
            at_[i] = static_cast<float>(InverseNormal((u + 0.5) / (UMax + 1.0)));
        }
        for (size_t i = 0; i < Steps; ++i) slope_[i] = (at_[i + 1] - at_[i]) / Step;
    }
    double operator()(uint32_t u) const {
        const size_t i = u / Step;
        if (i == 0 || i == Steps - 1) return InverseNormal((u + 0.5) / (UMax + 1.0));
        return at_[i] + slope_[i] * static_cast<float>(u % Step);
    }

  private:
    static constexpr uint32_t Step = 16;
    static constexpr uint32_t UMax = 0xFFFF;
    static constexpr size_t Steps = (UMax + 1) / Step;
    std::array<float, Steps + 1> at_{};
    std::array<float, Steps> slope_{};
};

const TNormalTable& NormalTable() {
    static const TNormalTable table;
    return table;
}

}  // namespace

int16_t BlockTierOf(const TDraftState& state, int16_t player) {
    for (int16_t tier = TierTop; tier >= 1; --tier) {
        if (player >= state.Blocks.First[tier] && player <= state.Blocks.Last[tier]) return tier;
    }
    return 1;
}

double NormalDraw(runtime::TRandom& random) {
    return NormalOfBits(static_cast<uint32_t>(random.Next() >> 48));
}

double NormalOfBits(uint32_t u) {
    return NormalTable()(u);
}

TRankOrder MakeRankOrder(const TDraftState& state, const std::vector<double>& rank, double spread) {
    TRankOrder order;
    order.Spread = spread;
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        if (state.Kind[i] != 0) order.Players.push_back(i);
    }
    // A rank that is no number counts as the last of all, so that the order
    // is a strict one.
    auto rankOf = [&](int16_t i) {
        const double r =
            static_cast<size_t>(i) < rank.size() ? rank[static_cast<size_t>(i)] : double(i);
        return std::isnan(r) ? std::numeric_limits<double>::infinity() : r;
    };
    std::stable_sort(order.Players.begin(), order.Players.end(),
                     [&](int16_t a, int16_t b) { return rankOf(a) < rankOf(b); });
    for (int16_t i : order.Players) order.Ranks.push_back(rankOf(i));
    for (int kind = 0; kind < KindCount; ++kind) {
        order.Start[static_cast<size_t>(kind)] = static_cast<int16_t>(order.ByKind.size());
        for (size_t k = 0; k < order.Players.size(); ++k) {
            if (state.Kind[order.Players[k]] == kind)
                order.ByKind.push_back(static_cast<int16_t>(k));
        }
    }
    order.Start[KindCount] = static_cast<int16_t>(order.ByKind.size());
    // A place grows with the noise when neither the rank nor the spread is
    // below 0 (the normal draw grows with its bits, and rounding keeps the
    // order), so the draws that place a player last are those from one
    // value on, found by halving.
    const bool growing =
        spread >= 0 && std::ranges::all_of(order.Ranks, [](double r) { return r >= 0; });
    if (!growing) return order;
    const TNormalTable& normal = NormalTable();
    for (double r : order.Ranks) {
        uint32_t low = 0, high = uint32_t{1} << 16;
        while (low < high) {
            const uint32_t mid = (low + high) / 2;
            if (PlaceOf(r, spread, normal(mid)) == PlaceMax) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        order.LastFrom.push_back(low);
    }
    return order;
}

void TRankBoards::Draw(const TRankOrder& order, runtime::TRandom& random) {
    const TNormalTable& normal = NormalTable();
    start_ = order.Start;
    const size_t n = order.Players.size();
    if (kindOf_.size() != n) {
        kindOf_.assign(n, 0);
        for (int kind = 0; kind < KindCount; ++kind) {
            for (int16_t j = order.Start[static_cast<size_t>(kind)];
                 j < order.Start[static_cast<size_t>(kind) + 1]; ++j) {
                kindOf_[static_cast<size_t>(order.ByKind[static_cast<size_t>(j)])] =
                    static_cast<uint8_t>(kind);
            }
        }
    }
    const bool lastFrom = order.LastFrom.size() == n;
    if (players_ != order.Players) {
        players_ = order.Players;
        const size_t table =
            n == 0 ? 0 : static_cast<size_t>(*std::ranges::max_element(players_)) + 1;
        ordinalOf_.assign(table, -1);
        for (size_t k = 0; k < n; ++k)
            ordinalOf_[static_cast<size_t>(players_[k])] = static_cast<int16_t>(k);
    }
    std::array<uint32_t, league::MaxPlayers> keys{}, sorted{};
    std::array<uint16_t, league::MaxPlayers + 3> noise{};
    std::array<uint16_t, league::MaxPlayers> last{}, rest{};
    for (TBoard& board : boards_) {
        // Every player's noise, in rank order; four draws from each 64 bits.
        for (size_t k = 0; k < n; k += 4) {
            uint64_t bits = random.Next();
            for (size_t i = k; i < k + 4; ++i, bits <<= 16)
                noise[i] = static_cast<uint16_t>(bits >> 48);
        }
        // Those whose noise puts them at the last place kept apart, in rank
        // order, which is their order on the board; without a branch, which
        // would go either way at random.
        size_t placed = 0, lasts = 0;
        for (size_t k = 0; k < n; ++k) {
            const bool isLast = lastFrom && noise[k] >= order.LastFrom[k];
            last[lasts] = static_cast<uint16_t>(k);
            rest[placed] = static_cast<uint16_t>(k);
            lasts += isLast;
            placed += !isLast;
        }
        uint32_t top = 0;
        for (size_t i = 0; i < placed; ++i) {
            const size_t k = rest[i];
            const uint32_t place = PlaceOf(order.Ranks[k], order.Spread, normal(noise[k]));
            top = std::max(top, place);
            keys[i] = place << 16 | static_cast<uint32_t>(k);
        }
        // The others sorted by place in one stable counting pass; equal
        // places stay in rank order.
        std::array<int16_t, PlaceMax + 2> count;
        std::fill_n(count.begin(), top + 2, int16_t{0});
        for (size_t k = 0; k < placed; ++k) ++count[(keys[k] >> 16) + 1];
        for (size_t b = 1; b <= top; ++b) {
            count[b] = static_cast<int16_t>(count[b] + count[b - 1]);
        }
        for (size_t k = 0; k < placed; ++k)
            sorted[static_cast<size_t>(count[keys[k] >> 16]++)] = keys[k];
        // Then into each kind's run, keeping that order, the last place last.
        std::array<int16_t, KindCount + 1> next = start_;
        for (size_t k = 0; k < placed; ++k) {
            const uint32_t ordinal = sorted[k] & 0xFFFF;
            const auto j = static_cast<size_t>(next[kindOf_[ordinal]]++);
            board.Keys[j] = sorted[k];
            board.Players[j] = order.Players[ordinal];
            board.Position[ordinal] = static_cast<int16_t>(j);
        }
        for (size_t k = 0; k < lasts; ++k) {
            const uint32_t ordinal = last[k];
            const auto j = static_cast<size_t>(next[kindOf_[ordinal]]++);
            board.Keys[j] = PlaceMax << 16 | ordinal;
            board.Players[j] = order.Players[ordinal];
            board.Position[ordinal] = static_cast<int16_t>(j);
        }
    }
    Rewind();
    drawn_ = true;
}

void TRankBoards::Rewind() {
    for (TBoard& board : boards_) {
        for (int kind = 0; kind < KindCount; ++kind) {
            board.Cursor[static_cast<size_t>(kind)] = start_[static_cast<size_t>(kind)];
        }
        const auto n = static_cast<size_t>(start_[KindCount]);
        for (size_t w = 0; w < board.Left.size(); ++w) {
            const size_t from = w * 64;
            board.Left[w] = n >= from + 64 ? ~uint64_t{0}
                            : n > from     ? ~uint64_t{0} >> (from + 64 - n)
                                           : 0;
        }
    }
}

void TRankBoards::Taken(int16_t player) {
    if (static_cast<size_t>(player) >= ordinalOf_.size()) return;
    const int16_t ordinal = ordinalOf_[static_cast<size_t>(player)];
    if (ordinal < 0) return;
    for (TBoard& board : boards_) {
        const auto j = static_cast<size_t>(board.Position[static_cast<size_t>(ordinal)]);
        board.Left[j / 64] &= ~(uint64_t{1} << (j % 64));
    }
}

TRankBoards::TCursors TRankBoards::Cursors() const {
    TCursors cursors{};
    for (size_t t = 0; t < boards_.size(); ++t) {
        cursors.Cursor[t] = boards_[t].Cursor;
        cursors.Left[t] = boards_[t].Left;
    }
    return cursors;
}

void TRankBoards::SetCursors(const TCursors& cursors) {
    for (size_t t = 0; t < boards_.size(); ++t) {
        boards_[t].Cursor = cursors.Cursor[t];
        boards_[t].Left = cursors.Left[t];
    }
}

TChoice TRankBoards::Choose(const TDraftState& state, int16_t team) {
    TBoard& board = boards_[static_cast<size_t>(team - 1)];
    const bool home = team == state.HomeTeam;
    const TKinds kinds = FittingKinds(state.Filled[team], home);
    // The least key among the heads of the fitting lists; keys are unique
    // (the rank ordinal is in them), so the least is the best player.
    uint32_t bestKey = NoKey;
    for (TKinds k = kinds; k != 0; k = static_cast<TKinds>(k & (k - 1))) {
        const auto kind = static_cast<size_t>(std::countr_zero(k));
        const int end = start_[kind + 1];
        int cursor = board.Cursor[kind];
        // The first entry still marked left; one drafted without the boards
        // being told (Taken) is unmarked here and passed.
        while (true) {
            size_t w = static_cast<size_t>(cursor) / 64;
            uint64_t bits = board.Left[w] & (~uint64_t{0} << (cursor % 64));
            while (bits == 0 && (w + 1) * 64 < static_cast<size_t>(end)) bits = board.Left[++w];
            cursor =
                bits == 0 ? end : std::min(end, static_cast<int>(w * 64) + std::countr_zero(bits));
            if (cursor == end || !state.Drafted(board.Players[static_cast<size_t>(cursor)])) break;
            board.Left[w] &= ~(uint64_t{1} << (cursor % 64));
            ++cursor;
        }
        board.Cursor[kind] = static_cast<int16_t>(cursor);
        bestKey = std::min(bestKey,
                           board.Keys[static_cast<size_t>(cursor)] | (cursor == end ? NoKey : 0));
    }
    if (bestKey == NoKey) return {};
    const int16_t best = players_[bestKey & 0xFFFF];
    if (blockTier_.size() != static_cast<size_t>(state.PlayerCount) + 1 ||
        !(tierBlocks_ == state.Blocks)) {
        tierBlocks_ = state.Blocks;
        blockTier_.resize(static_cast<size_t>(state.PlayerCount) + 1);
        for (int16_t i = 0; i <= state.PlayerCount; ++i) {
            blockTier_[static_cast<size_t>(i)] = BlockTierOf(state, i);
        }
    }
    return {best, SlotFor(state.Filled[team], home, state.Kind[best]),
            blockTier_[static_cast<size_t>(best)]};
}

}  // namespace draft
