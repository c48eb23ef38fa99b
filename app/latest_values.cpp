/*
 * Keeps the newest text per key; the first set() queues one flush for the whole batch.
 */
#include "app/latest_values.h"

#include <QTimer>

namespace zalvon::app {

LatestValues::LatestValues(Show show, QObject* parent) : QObject(parent), show_(std::move(show)) {}

void LatestValues::set(int key, const QString& text) {
    pending_[key] = text;
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, &LatestValues::flush);
}

void LatestValues::flush() {
    queued_ = false;
    // Emptied before the calls, so a set() made inside `show_` starts a new batch.
    auto pending = std::exchange(pending_, {});
    for (const auto& [key, text] : pending) show_(key, text);
}

}  // namespace zalvon::app
