// Long random runs of appends, edits, deletes, filters, sorts and moves, checked step by
// step against a plain list, so that the incremental orders and the filter index cannot
// drift from what a full recomputation gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

// Holds just the fields the random steps touch. Each step that writes a group gives it a value, so
// only kind needs an unset state.
struct ModelRow {
    std::int32_t code;
    std::int32_t group;
    std::optional<std::int32_t> kind;
};

// Keeps nothing derived: the visible list is computed anew from rows, filters and sort direction
// on each call, so an error cannot carry over from one step to the next.
class ReferenceTable {
public:
    std::vector<ModelRow> rows;  // row order
    std::optional<std::int32_t> groupFilter;
    std::optional<std::int32_t> kindFilter;
    // Empty means row order, false ascending and true descending.
    std::optional<bool> sortDescending;  // by Group, when set

    // A kind is compared only when a kind filter is set, so a row with an unset kind fails both
    // Kind=0 and Kind=1.
    bool passes(const ModelRow& row) const {
        return (!groupFilter || row.group == *groupFilter) &&
               (!kindFilter || row.kind == kindFilter);
    }

    std::vector<std::int32_t> visibleCodes() const {
        std::vector<ModelRow> shown;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(shown),
                     [&](const ModelRow& r) { return passes(r); });
        // Sorting works on the copy and leaves rows alone, so clearing the sort brings the row
        // order back. The stable sort keeps equal groups in row order in both directions: groups
        // 2, 1, 2 for codes 0, 1, 2 give 0, 2, 1 descending.
        if (sortDescending)
            std::stable_sort(shown.begin(), shown.end(), [&](const ModelRow& a, const ModelRow& b) {
                return *sortDescending ? a.group > b.group : a.group < b.group;
            });
        std::vector<std::int32_t> codes;
        for (const ModelRow& r : shown) codes.push_back(r.code);
        return codes;
    }

    // The code must exist, because the result of the search is dereferenced unchecked. Callers
    // take it from a visible list computed in the same step.
    ModelRow& byCode(std::int32_t code) {
        return *std::find_if(rows.begin(), rows.end(),
                             [&](const ModelRow& r) { return r.code == code; });
    }
};

// Applies each random operation to the real table and to the model, then lets check compare the
// two.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : random_(seed) {}

    // One step; returns its description for the failure output.
    std::string step() {
        // Out of 100 rolls about 40 append, 15 edit, 20 remove, 10 filter, 5 sort, 5 clear the
        // sort and 5 move. With nothing visible, the rolls from 40 to 74 fall through to the
        // filter branch, which can bring rows back into view.
        const int choice = pick(100);
        // Taken before the operation, because the random indexes below refer to the view as it was
        // then.
        const std::vector<std::int32_t> shown = model_.visibleCodes();
        std::ostringstream what;
        if (choice < 40) {
            const std::int32_t group = pick(5);
            // A quarter of the rows get no kind; the others get 0 or 1.
            const std::optional<std::int32_t> kind =
                pick(4) == 0 ? std::nullopt : std::optional(pick(2));
            // The model takes over the code the table handed out, so it does not need to know how
            // keys are chosen.
            const std::int32_t code = addItem(table_, group, kind);
            model_.rows.push_back({code, group, kind});
            what << "append code " << code << " group " << group;
        } else if (choice < 55 && !shown.empty()) {
            const int index = pick(static_cast<int>(shown.size()));
            const std::int32_t group = pick(5);
            table_.goToVisible(index);
            table_.setInt(ItemField::Group, group);
            table_.post();
            // The row is found by the code it had in the old view. The edit may have moved it
            // under a sort or taken it out of a group filter, so its index may now belong to
            // another row.
            model_.byCode(shown[static_cast<std::size_t>(index)]).group = group;
            what << "edit visible " << index << " to group " << group;
        } else if (choice < 75 && !shown.empty()) {
            const int index = pick(static_cast<int>(shown.size()));
            table_.goToVisible(index);
            table_.remove();
            std::erase_if(model_.rows, [&](const ModelRow& r) {
                return r.code == shown[static_cast<std::size_t>(index)];
            });
            const std::vector<std::int32_t> after = model_.visibleCodes();
            what << "remove visible " << index;
            if (!after.empty()) {
                // After a removal the row that moves up to the same index becomes current, or the
                // new last row if the removed one was last. From codes 0, 3, 5, removing index 0
                // leads to 3, and removing index 2 leads to min(2, 1) = 1, again 3.
                const auto expected =
                    after[std::min<std::size_t>(static_cast<std::size_t>(index), after.size() - 1)];
                EXPECT_EQ(table_.asInt(ItemField::Code), expected)
                    << what.str() << ": wrong current row";
            }
        } else if (choice < 85) {
            setFilter(what);
        } else if (choice < 90) {
            const bool descending = pick(2) == 1;
            table_.sortBy({ItemField::Group}, descending);
            model_.sortDescending = descending;
            what << "sort " << (descending ? "down" : "up");
        } else if (choice < 95) {
            table_.clearSort();
            model_.sortDescending.reset();
            what << "clear sort";
        } else {
            move(what);
        }
        return what.str();
    }

    // Returns void because the ASSERT macros need it. They leave only this function, so the caller
    // has to look for a failure itself.
    void check(const std::string& what) {
        const std::vector<std::int32_t> expected = model_.visibleCodes();
        ASSERT_EQ(shown(table_), expected) << "after " << what;
        ASSERT_EQ(table_.recordCount(), static_cast<int>(expected.size())) << "after " << what;
        if (table_.hasCurrentRow()) {
            const std::int32_t code = table_.asInt(ItemField::Code);
            const auto place = std::find_if(model_.rows.begin(), model_.rows.end(),
                                            [&](const ModelRow& r) { return r.code == code; });
            ASSERT_NE(place, model_.rows.end());
            // recNo counts from 1 through the unfiltered, unsorted row order, so it is compared
            // with the place in rows and not in the visible list.
            ASSERT_EQ(table_.recNo(), place - model_.rows.begin() + 1) << "after " << what;
        }
    }

private:
    // Gives 0 to below - 1. A bound of 0 would make an invalid range, so callers first make sure
    // there is something to choose from.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    void setFilter(std::ostringstream& what) {
        // Both conditions are dropped first, so the first case below, which sets none, matches the
        // empty text that switches the table's filter off.
        model_.groupFilter.reset();
        model_.kindFilter.reset();
        std::string text;
        switch (pick(4)) {
            case 0:
                break;
            case 1:
                model_.groupFilter = pick(5);
                text = "Group=" + std::to_string(*model_.groupFilter);
                break;
            case 2:
                model_.kindFilter = pick(2);
                text = "Kind = " + std::to_string(*model_.kindFilter);
                break;
            default:
                model_.groupFilter = pick(5);
                model_.kindFilter = pick(2);
                text = "Group=" + std::to_string(*model_.groupFilter) +
                       " and Kind=" + std::to_string(*model_.kindFilter);
        }
        table_.setFilterText(text);
        what << "filter \"" << text << "\"";
    }

    void move(std::ostringstream& what) {
        // Moves address all rows, hidden ones included, so the size of the model's full list is
        // the limit.
        const int count = static_cast<int>(model_.rows.size());
        if (count == 0) return;
        const int from = pick(count) + 1;
        const int to = pick(count) + 1;
        table_.moveRow(from, to);
        // The table ignores moves while it is sorted. The call above is still made, to check that
        // it then changes nothing.
        if (!model_.sortDescending) {
            const ModelRow row = model_.rows[static_cast<std::size_t>(from - 1)];
            model_.rows.erase(model_.rows.begin() + (from - 1));
            // The target is a position in the finished order, so it is applied after the erase.
            // Moving 2 to 5 in codes 0 to 5 leaves 0, 2, 3, 4, 5 and inserts at index 4, giving 0,
            // 2, 3, 4, 1, 5.
            model_.rows.insert(model_.rows.begin() + (to - 1), row);
        }
        what << "move " << from << " to " << to;
    }

    std::mt19937 random_;
    Table table_{"Items", itemFields(), keyedFiltered()};
    ReferenceTable model_;
};

class RandomRunTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomRunTest, TableAgreesWithAPlainList) {
    RandomRun run(GetParam());
    for (int i = 0; i < 3000; ++i) {
        const std::string what = run.step();
        run.check("step " + std::to_string(i) + " (" + what + ")");
        // Once the table and the model differ, later steps would only repeat the mismatch, so the
        // run ends at the first failing step.
        if (::testing::Test::HasFailure()) return;
    }
}

// Fixed seeds make a failing run repeatable with the same standard library.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace zalvon::channeldb::testing
