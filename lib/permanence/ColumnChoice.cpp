// The choice between two columns of a table whose names both name the numbers ("Nummer" and
// "Zahl"): the one whose values are all numbers of the wheel, or, where both are, the one that
// does not count the spins (rising by one from row to row), judged from the first rows.
#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

// The rows held before the choice: enough that a column of results rises by one from each row
// to the next only by a chance of 1 in 37^9.
constexpr std::size_t DecidingRows = 10;
constexpr std::size_t TokenLength = 40;

}  // namespace

void PermanenceImporter::weighRow(const std::vector<std::string_view>& fields, PreviewLine* preview,
                                  std::vector<std::int32_t>& spins) {
    Undecided& u = *undecided_;
    Undecided::Row& row = u.rows.emplace_back();
    for (std::size_t k = 0; k < 2; ++k) {
        if (u.columns[k] >= fields.size()) continue;
        row.value[k] = wheelNumber(fields[u.columns[k]]);
        row.token[k] = shortened(fields[u.columns[k]], TokenLength, false);
    }
    if (preview != nullptr)
        row.preview = static_cast<std::size_t>(preview - summary_.preview.data());
    decideColumn(false, spins);
}

// Chooses when the rows tell; refuses the file when they cannot (any more).
void PermanenceImporter::decideColumn(bool atEnd, std::vector<std::int32_t>& spins) {
    const std::vector<Undecided::Row>& rows = undecided_->rows;
    std::array<bool, 2> outside{}, counts{};
    for (std::size_t k = 0; k < 2; ++k) {
        counts[k] = rows.size() >= 2;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            outside[k] = outside[k] || !rows[i].value[k];
            counts[k] = counts[k] && !outside[k] &&
                        (i == 0 || *rows[i].value[k] == *rows[i - 1].value[k] + 1);
        }
    }
    if (outside[0] != outside[1]) return chooseColumn(outside[0] ? 1 : 0, spins);
    if (!outside[0] && !atEnd && rows.size() < DecidingRows) return;
    if (!outside[0] && counts[0] != counts[1]) return chooseColumn(counts[0] ? 1 : 0, spins);
    refuseUndecided();
}

void PermanenceImporter::chooseColumn(std::size_t which, std::vector<std::int32_t>& spins) {
    const Undecided u = std::move(*undecided_);
    undecided_.reset();
    column_ = u.columns[which];
    columnName_ = u.names[which];
    for (const Undecided::Row& row : u.rows) {
        const std::int32_t n = *row.value[which];
        spins.push_back(n);
        if (row.preview) summary_.preview[*row.preview].spins.push_back({row.token[which], n});
        ++summary_.spins;
    }
    numbersSeen_ = numbersSeen_ || !u.rows.empty();
}

void PermanenceImporter::refuseUndecided() const {
    const Undecided& u = *undecided_;
    throw ImportError(ImportError::Kind::Refused, name_, u.headerLine, u.reason, u.listed,
                      u.columnCount);
}

}  // namespace zandolor::permanence
