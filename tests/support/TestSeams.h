// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

// Installs test seams (every platform and window seam's setter returns what it replaces) and puts back, in
// reverse order, what each held before when it goes out of scope:
//
//   TestSeams seams;
//   seams.Set(platform::SetNow, QDateTime(...));
//   seams.Set(SetMsgDialogHook, [](TMsgDialog&) { return 1; });
//
// A test may move a seam again directly (platform::SetNow in the middle of a test); the end still restores
// the value from before the first Set.
class TestSeams {
public:
    TestSeams() = default;
    TestSeams(const TestSeams&) = delete;
    TestSeams& operator=(const TestSeams&) = delete;
    ~TestSeams() { Restore(); }

    template <class Setter, class Value> void Set(Setter set, Value&& value) {
        auto previous = set(std::forward<Value>(value));
        restores_.push_back([set, previous = std::move(previous)]() mutable { set(std::move(previous)); });
    }

    void Restore() {
        while (!restores_.empty()) {
            const std::function<void()> restore = std::move(restores_.back());
            restores_.pop_back();
            restore();
        }
    }

private:
    std::vector<std::function<void()>> restores_;
};
