#pragma once

// Runs an action when the scope ends, however it ends: the one guard behind the brackets that
// must undo their first step after an error part-way.

#include <utility>

namespace zalvon::channeldb {

template <typename Action>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : action_(std::move(action)) {}
    ~AtScopeEnd() { action_(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action action_;
};

}  // namespace zalvon::channeldb
