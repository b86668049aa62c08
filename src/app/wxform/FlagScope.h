// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

// Sets a guard flag of an object for as long as it lives and clears it however the guarded work ends,
// unless the object went away meanwhile.
class FlagScope {
public:
    FlagScope(QObject* owner, bool& flag)
        : owner_(owner)
        , flag_(flag) {
        flag_ = true;
    }
    ~FlagScope() {
        if (owner_)
            flag_ = false;
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    QPointer<QObject> owner_;
    bool& flag_;
};
