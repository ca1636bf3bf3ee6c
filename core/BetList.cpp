// The bet list, written from the bet grid four entries at a time.
#include "core/BetList.h"

#include <cstring>

namespace zandolor {

namespace {

// Entries 4g to 4g+3 of the list for each pattern b of their four bits; branch-free to copy.
using Row = std::array<std::int32_t, 4>;
constexpr std::size_t RowCount = (NumberCount + 3) / 4;
constexpr auto kRows = [] {
    std::array<std::array<Row, 16>, RowCount> rows{};
    for (std::size_t g = 0; g < RowCount; ++g)
        for (std::size_t b = 0; b < 16; ++b)
            for (std::size_t i = 0; i < 4; ++i)
                rows[g][b][i] = (b >> i) & 1u ? static_cast<std::int32_t>(4 * g + i) : KeineZahl;
    return rows;
}();

}  // namespace

void BetList::assign(std::uint64_t numbers) {
    numbers &= AllNumbers;
    if (fromMask_ && numbers == mask_) return;
    std::array<std::int32_t, RowCount * 4> all;
    for (std::size_t g = 0; g < RowCount; ++g)
        std::memcpy(&all[4 * g], kRows[g][(numbers >> (4 * g)) & 15u].data(), sizeof(Row));
    std::memcpy(list_.data(), all.data(), sizeof list_);
    mask_ = numbers;
    fromMask_ = true;
}

bool BetList::wins(std::int32_t r) const {
    if (fromMask_) return isTableNumber(r) && ((mask_ >> r) & 1u) != 0;
    bool hit = false;  // branch-free over the list
    for (std::int32_t bet : list_) hit |= (bet == r) & (bet < KeineZahl);
    return hit;
}

std::uint64_t BetList::numbersBet() const {
    if (fromMask_) return mask_;
    std::uint64_t m = 0;
    for (std::size_t n = 0; n < size(); ++n)
        m |= static_cast<std::uint64_t>(list_[n] == static_cast<std::int32_t>(n)) << n;
    return m;
}

}  // namespace zandolor
