#include "channeldb/row_sequence.h"

#include <bit>

namespace zalvon::channeldb {

bool RowSequence::contains(RowId row) const {
    return row < slotOfRow_.size() && slotOfRow_[row] >= 0;
}

int RowSequence::slotOf(RowId row) const { return contains(row) ? slotOfRow_[row] : -1; }

int RowSequence::indexOf(RowId row) const {
    const int slot = slotOf(row);
    return slot < 0 ? -1 : prefix(slot);
}

RowId RowSequence::after(RowId row) const {
    const int slot = slotOf(row);
    if (slot < 0) return kNone;
    // Gaps never outnumber the rows for long, so a walk with this stays linear.
    for (auto i = static_cast<std::size_t>(slot) + 1; i < slots_.size(); ++i)
        if (slots_[i] != kGap) return slots_[i];
    return kNone;
}

RowId RowSequence::at(int index) const { return slots_[static_cast<std::size_t>(slotAt(index))]; }

int RowSequence::prefix(int slotCount) const {
    int sum = 0;
    for (int i = slotCount; i > 0; i -= i & -i) sum += tree_[static_cast<std::size_t>(i)];
    return sum;
}

int RowSequence::slotAt(int index) const {
    // Binary lifting: the largest position whose prefix is <= index.
    const int n = static_cast<int>(slots_.size());
    int pos = 0;
    int remaining = index;
    for (int step = n == 0 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(n)));
         step > 0; step >>= 1) {
        const int next = pos + step;
        if (next <= n && tree_[static_cast<std::size_t>(next)] <= remaining) {
            pos = next;
            remaining -= tree_[static_cast<std::size_t>(next)];
        }
    }
    return pos;  // 0-based slot of the (index+1)-th held row
}

void RowSequence::grow(RowId row) {
    if (row >= slotOfRow_.size()) slotOfRow_.resize(static_cast<std::size_t>(row) + 1, -1);
}

void RowSequence::clear() {
    for (RowId row : slots_)
        if (row != kGap) slotOfRow_[row] = -1;
    slots_.clear();
    tree_.assign(1, 0);
    live_ = 0;
}

void RowSequence::pushBack(RowId row) {
    grow(row);
    if (tree_.empty()) tree_.assign(1, 0);
    slots_.push_back(row);
    const int i = static_cast<int>(slots_.size());
    // The new node covers (i - lowbit(i), i]: the held rows in that range plus this one.
    // Without gaps every slot of that range is held, which spares the two prefix sums
    // while a file's rows are appended.
    const bool gapless = live_ + 1 == i;
    tree_.push_back(gapless ? (i & -i) : 1 + prefix(i - 1) - prefix(i - (i & -i)));
    slotOfRow_[row] = i - 1;
    ++live_;
}

void RowSequence::erase(RowId row) {
    const int slot = slotOf(row);
    if (slot < 0) return;
    slots_[static_cast<std::size_t>(slot)] = kGap;
    slotOfRow_[row] = -1;
    for (int i = slot + 1; i < static_cast<int>(tree_.size()); i += i & -i)
        tree_[static_cast<std::size_t>(i)] -= 1;
    --live_;
    // Nodes cover only places before their own, so trailing places drop without a rebuild.
    while (!slots_.empty() && slots_.back() == kGap) {
        slots_.pop_back();
        tree_.pop_back();
    }
    const int gaps = static_cast<int>(slots_.size()) - live_;
    if (gaps > 64 && gaps > live_) assign(rows());
}

void RowSequence::assign(const std::vector<RowId>& rows) {
    clear();
    slots_ = rows;
    const std::size_t n = rows.size();
    tree_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        grow(rows[i]);
        slotOfRow_[rows[i]] = static_cast<std::int32_t>(i);
        tree_[i + 1] += 1;
        const std::size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
        if (parent <= n) tree_[parent] += tree_[i + 1];
    }
    live_ = static_cast<int>(n);
}

std::vector<RowId> RowSequence::rows() const {
    std::vector<RowId> held;
    held.reserve(static_cast<std::size_t>(live_));
    for (RowId row : slots_)
        if (row != kGap) held.push_back(row);
    return held;
}

}  // namespace zalvon::channeldb
